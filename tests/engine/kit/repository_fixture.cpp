/*
 * Builds a folder of PNG files for one test and publishes a resource manager over it. Pictures are
 * added first, then scan() creates the manager; entry() needs that scan, since m_manager is null
 * before it.
 */
#include "repository_fixture.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <vector>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#pragma GCC diagnostic pop

#include "engine/core/globals.h"

using namespace KEL;

REPOSITORY_FIXTURE::REPOSITORY_FIXTURE(const char* name)
    : m_folder(::testing::TempDir() + "kit_" + name + "/"), m_release{0, "release", release_resource}
{
    // Files left by an earlier run under the same name would otherwise turn up in the scan.
    std::filesystem::remove_all(m_folder);
    std::filesystem::create_directories(m_folder);
}

REPOSITORY_FIXTURE::~REPOSITORY_FIXTURE()
{
    // The globals are cleared before the manager goes, so they never point at a destroyed one.
    g_release_resource = nullptr;
    g_resource_manager = nullptr;
    m_manager.reset();
    std::filesystem::remove_all(m_folder);
}

void REPOSITORY_FIXTURE::add_picture(const char* file_name, int width, int height)
{
    const std::vector<unsigned char> pixels(static_cast<size_t>(width * height * 4), 0x80);
    stbi_write_png((m_folder + file_name).c_str(), width, height, 4, pixels.data(), width * 4);
}

void REPOSITORY_FIXTURE::scan()
{
    m_manager = std::make_unique<KC_RESOURCE_MANAGER>(m_folder);
    ASSERT_EQ(m_manager->scan_main_folder(), 1);
    g_resource_manager = m_manager.get();
    g_release_resource = &m_release;
}

KC_RESOURCE* REPOSITORY_FIXTURE::entry(const char* file_name) const
{
    return m_manager->find(file_name);
}
