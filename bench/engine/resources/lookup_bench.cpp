/*
 * Measures how long KC_RESOURCE_MANAGER takes to find a file by its bare name among 5,000 files on
 * disk. The tree is built by the first call to tree() and shared by the benchmarks, each of which
 * fetches it before its timed loop. They differ only in the name they ask for: scattered over the
 * folders, fixed in the last folder, or absent.
 */
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/resources/resource_manager.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;
using namespace KEL;

namespace {

constexpr int FOLDERS = 10;
constexpr int FILES_PER_FOLDER = 500;

// 5,000 files in ten registered folders, as the game's data folders hold them.
struct REGISTERED_TREE {
    // m_root is built from m_folder, so m_folder has to stay declared before it.
    REGISTERED_TREE() : m_root(m_folder.path() + "/")
    {
        std::ofstream(m_root + "main.xml") << "<main/>";
        for (int folder = 0; folder < FOLDERS; ++folder) {
            const std::string path = "data/folder" + std::to_string(folder);
            fs::create_directories(m_root + path);
            for (int file = 0; file < FILES_PER_FOLDER; ++file) {
                // The folder number in the name keeps names unique across folders, so each one has
                // a single match.
                const std::string name = "picture_" + std::to_string(folder) + "_" + std::to_string(file) + ".png";
                // The temporary stream creates an empty file and closes it at the end of the
                // statement.
                std::ofstream(m_root + path + "/" + name);
                m_names.push_back(name);
            }
        }
        m_manager = new KC_RESOURCE_MANAGER(m_root);
        m_manager->register_repository("", "");
        for (int folder = 0; folder < FOLDERS; ++folder)
            m_manager->register_repository(("data/folder" + std::to_string(folder)).c_str(), "");
    }
    // The manager is deleted in the destructor body, hence before m_folder is destroyed.
    ~REGISTERED_TREE() { delete m_manager; }

    TEMP_FOLDER m_folder{"kel-lookup"};
    std::string m_root;
    std::vector<std::string> m_names;
    KC_RESOURCE_MANAGER* m_manager = nullptr;
};

REGISTERED_TREE& tree()
{
    static REGISTERED_TREE registered;
    return registered;
}

// Names spread over every folder, in a scattered order.
void BM_LookupBareName(benchmark::State& state)
{
    REGISTERED_TREE& registered = tree();
    const size_t count = registered.m_names.size();
    size_t index = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(registered.m_manager->get(registered.m_names[index].c_str()));
        // With 5,000 names the step comes to 761 (0, 761, 1522, ...), and 761 shares no factor
        // with 5,000, so every name is visited once before any repeats.
        index = (index + 2654435761u) % count;
    }
}
BENCHMARK(BM_LookupBareName);

// A name of the last registered folder: every earlier one is asked first.
void BM_LookupBareNameLastFolder(benchmark::State& state)
{
    REGISTERED_TREE& registered = tree();
    // Names were added folder by folder, so the last is picture_9_499.png; the pointer holds
    // because m_names no longer changes.
    const char* name = registered.m_names.back().c_str();
    for (auto _ : state)
        benchmark::DoNotOptimize(registered.m_manager->get(name));
}
BENCHMARK(BM_LookupBareNameLastFolder);

void BM_LookupMissingName(benchmark::State& state)
{
    REGISTERED_TREE& registered = tree();
    for (auto _ : state)
        benchmark::DoNotOptimize(registered.m_manager->get("no_such_picture.png"));
}
BENCHMARK(BM_LookupMissingName);

} // namespace
