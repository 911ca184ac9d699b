// The program that the launch benchmark starts: the first thing it does is
// take the time, which it leaves in the file "stamp" in its own folder, as
// nanoseconds of CLOCK_REALTIME (written aside and renamed, so a stamp that
// exists is whole).
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

int main() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const std::filesystem::path folder =
        std::filesystem::read_symlink("/proc/self/exe").parent_path();
    std::ofstream(folder / "stamp.tmp") << now.tv_sec * 1000000000LL + now.tv_nsec << '\n';
    std::filesystem::rename(folder / "stamp.tmp", folder / "stamp");
    return 0;
}
