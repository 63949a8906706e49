// make-sample-saves DIR: writes an invented save folder (OPTION.bin, ML01.bin, BL01.bin, EDIT.bin).
#include "SampleSaves.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv) {
    // Exactly one argument, the target folder, is accepted; any other count prints usage and exits
    // with 2, apart from the 1 of a failed write.
    if (argc != 2) {
        std::cerr << "usage: make-sample-saves DIR\n";
        return 2;
    }
    try {
        // writeSampleSaves throws on any failure, which the catch below reports with exit status
        // 1.
        const auto files = velmora::samples::writeSampleSaves(argv[1]);
        std::cout << "sample saves written to " << files.option.parent_path().string() << "\n";
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "make-sample-saves: " << error.what() << "\n";
        return 1;
    }
}
