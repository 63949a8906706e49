#pragma once

#include "SampleSaves.h"

#include <filesystem>
#include <functional>
#include <stdexcept>

namespace velmora::test {

// Writes a full-size file of filler bytes, then sets the record's values in it through the record itself.
template <class Record>
void writeSave(const std::filesystem::path& path, std::size_t size, const std::function<void(Record&)>& edit,
               std::uint32_t seed = 99) {
    std::filesystem::create_directories(path.parent_path());
    samples::writeBytes(path, samples::fillerBytes(size, seed));
    Record record;
    if (!record.Wczytaj(path))
        throw std::runtime_error("cannot load " + path.string());
    edit(record);
    record.Zapisz(path);
}

} // namespace velmora::test
