// Another program writing a save as a game or a cloud sync does: its own version of the file, read when it starts,
// with one byte changed, written beside the save and renamed over it. It writes at a chosen moment: as soon as a
// replace's temporary file appears beside the save ("temporary"), a number of milliseconds after it starts, or
// again and again ("every:<ms>:<count>", a sync that keeps writing, each time with the next value).
// Arguments: save, offset, value, moment. Prints "ready" once it watches, exits 0 once its version is in place,
// 3 when no temporary appeared within 20 seconds.

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#ifdef __linux__
#include <sys/inotify.h>
#include <unistd.h>
#endif

namespace {

bool isReplaceTemporary(const std::string& name) {
    const std::string suffix = ".velmora-new";
    return name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
}

#ifdef __linux__
bool waitForTemporary(const std::filesystem::path& folder) {
    const int watch = ::inotify_init1(IN_CLOEXEC);
    if (watch < 0 || ::inotify_add_watch(watch, folder.c_str(), IN_CREATE) < 0)
        return false;
    std::printf("ready\n");
    std::fflush(stdout);
    alignas(inotify_event) char buffer[4096];
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
        const ssize_t got = ::read(watch, buffer, sizeof buffer);
        if (got <= 0)
            return false;
        for (ssize_t at = 0; at < got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            if (event->len > 0 && isReplaceTemporary(event->name))
                return true;
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    return false;
}
#else
bool waitForTemporary(const std::filesystem::path& folder) {
    std::printf("ready\n");
    std::fflush(stdout);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(folder, error))
            if (isReplaceTemporary(entry.path().filename().string()))
                return true;
        std::this_thread::yield();
    }
    return false;
}
#endif

// Writes `version` beside the save and renames it over the save. A save in use (Windows refuses to replace an
// open file) is tried again for a few seconds, as a sync tries again.
bool writeVersion(const std::filesystem::path& save, const std::vector<char>& version) {
    auto beside = save;
    beside += ".rival";
    {
        std::ofstream out(beside, std::ios::binary | std::ios::trunc);
        out.write(version.data(), static_cast<std::streamsize>(version.size()));
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    std::error_code error;
    for (std::filesystem::rename(beside, save, error); error && std::chrono::steady_clock::now() < deadline;
         std::filesystem::rename(beside, save, error))
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return !error;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 5)
        return 2;
    const std::filesystem::path save = argv[1];
    const auto offset = std::stoul(argv[2]);
    const auto value = static_cast<char>(std::stoi(argv[3]));
    const std::string moment = argv[4];

    std::ifstream in(save, std::ios::binary);
    std::vector<char> version((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    if (offset >= version.size())
        return 2;
    if (moment == "temporary") {
        if (!waitForTemporary(save.parent_path()))
            return 3;
    } else {
        std::printf("ready\n");
        std::fflush(stdout);
        if (!moment.starts_with("every:"))
            std::this_thread::sleep_for(std::chrono::milliseconds(std::stoi(moment)));
    }
    int count = 1, everyMs = 0;
    if (moment.starts_with("every:")) {
        const auto colon = moment.find(':', 6);
        everyMs = std::stoi(moment.substr(6, colon - 6));
        count = std::stoi(moment.substr(colon + 1));
    }
    for (int write = 0; write < count; ++write) {
        if (write > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(everyMs));
        version[offset] = static_cast<char>(value + write);
        if (!writeVersion(save, version))
            return 1;
    }
    std::printf("wrote\n");
    return 0;
}
