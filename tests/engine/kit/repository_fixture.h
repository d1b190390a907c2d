#pragma once
#include <memory>
#include <string>

#include "engine/core/callback.h"
#include "engine/media/media_cache.h"
#include "engine/resources/resource_manager.h"

// A Resources folder of its own holding plain pictures, with its repository
// published through g_resource_manager and g_release_resource for the test.
class REPOSITORY_FIXTURE {
public:
    explicit REPOSITORY_FIXTURE(const char* name);
    ~REPOSITORY_FIXTURE();

    // Writes a width x height picture into the folder; call before scan().
    void add_picture(const char* file_name, int width, int height);
    void scan();
    // The repository entry of a file.
    KEL::KC_RESOURCE* entry(const char* file_name) const;

    std::string m_folder;
    std::unique_ptr<KEL::KC_RESOURCE_MANAGER> m_manager;

private:
    KEL::KC_CALLBACK m_release;
};
