// Checksum: restamps the work files of the editor.
//
//   Checksum & Checksum.txt   stamp every work file (Data.bin, ML.bin, BL.bin) in the working folder;
//                             Checksum.txt names the save the work file stands for
//   Checksum --verify FILE    exit 0 when FILE's stamp is right, 1 when not
//   Checksum --scheme         print which stamp this tool writes
//
// Exit status 0 on success, 1 for a wrong stamp; otherwise 2 with one line on stderr.
// On Windows the arguments arrive as UTF-16, so that a path outside the 8-bit code page stays whole.
#include "Stamp.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

namespace {

int fail(const std::string& line, int status = 2) {
    std::cerr << "Checksum: " << line << "\n";
    return status;
}

int verify(const std::filesystem::path& file) {
    bool right = false;
    if (const auto error = velmora::checksum::verifyFile(file, right))
        return fail(*error);
    if (!right)
        return fail(velmora::checksum::shownPath(file) + ": the stamp is wrong", 1);
    return 0;
}

int stampWorkFiles(const std::filesystem::path& handOver) {
    std::ifstream list(handOver, std::ios::binary);
    std::string savePath;
    if (!list || !std::getline(list, savePath))
        return fail("cannot read " + velmora::checksum::shownPath(handOver) + " in the working folder");
    if (!savePath.empty() && savePath.back() == '\r')
        savePath.pop_back();

    constexpr std::array<std::string_view, 3> workFiles{"Data.bin", "ML.bin", "BL.bin"};
    int stamped = 0;
    for (const auto name : workFiles) {
        const std::filesystem::path file{std::string(name)};
        if (!std::filesystem::exists(file))
            continue;
        if (const auto error = velmora::checksum::stampFile(file))
            return fail(*error + " (for " + savePath + ")");
        ++stamped;
    }
    if (stamped == 0)
        return fail("no work file in the working folder (for " + savePath + ")");
    return 0;
}

template <class Char> int run(int argc, Char** argv) {
    const auto is = [](const Char* argument, std::string_view word) {
        return std::equal(word.begin(), word.end(), argument, argument + std::char_traits<Char>::length(argument));
    };
    if (argc == 3 && is(argv[1], "--verify"))
        return verify(argv[2]);
    if (argc == 3 && is(argv[1], "&"))
        return stampWorkFiles(argv[2]);
    if (argc == 2 && is(argv[1], "--scheme")) {
        std::cout << velmora::checksum::schemeMark << "\n";
        return 0;
    }
    return fail("usage: Checksum & Checksum.txt | Checksum --verify FILE | Checksum --scheme");
}

} // namespace

#ifdef _WIN32
int wmain(int argc, wchar_t** argv) {
    return run(argc, argv);
}
#else
int main(int argc, char** argv) {
    return run(argc, argv);
}
#endif
