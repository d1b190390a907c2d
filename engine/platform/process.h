#pragma once
#include <string>
#include <vector>

namespace KEL {

// Starts other programs, never through a shell: the arguments go to the
// program as they are. Tests put a recording spawner in g_process_spawner.
class KC_PROCESS_SPAWNER {
public:
    virtual ~KC_PROCESS_SPAWNER() = default;
    // arguments[0] is the program: a path, or with search_path a name looked
    // up in PATH. 1 when the program was started, -1 when not. The child is
    // not waited for.
    virtual int spawn(const std::vector<std::string>& arguments, bool search_path) = 0;
};

// posix_spawn with the process's environment.
class KC_POSIX_SPAWNER : public KC_PROCESS_SPAWNER {
public:
    int spawn(const std::vector<std::string>& arguments, bool search_path) override;
};

// The spawner everything goes through; the POSIX one by default.
extern KC_PROCESS_SPAWNER* g_process_spawner;

// Starts the program at `path` with no arguments but its own path.
int start_program(const std::string& path);
// Hands an address to the desktop's opener (xdg-open).
int open_url(const std::string& url);

} // namespace KEL
