/*
 * Gives each benchmark in one process the same sample saves, written on first call into a randomly
 * named temp folder.
 */
#pragma once

#include "SampleSaves.h"

#include <filesystem>
#include <random>
#include <string>

namespace velmora::bench {

// One full-size sample folder per benchmark run, removed at exit.
inline const samples::SampleFolder& sampleFolder() {
    struct Folder {
        std::filesystem::path root =
            std::filesystem::temp_directory_path() / ("velmora-bench-" + std::to_string(std::random_device{}()));
        samples::SampleFolder files = samples::writeSampleSaves(root);
        ~Folder() {
            std::error_code ignored;
            std::filesystem::remove_all(root, ignored);
        }
    };
    // Built once on first call; at exit ~Folder removes the tree, ignoring errors.
    static const Folder folder;
    return folder.files;
}

} // namespace velmora::bench
