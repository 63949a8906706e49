/*
 * Builds deterministic sample saves for the tests. Each file starts as seeded pseudo-random filler
 * of full size. For the option, ML and BL files, known values are set through the record classes,
 * and the file is saved and stamped as a game save would be. The edit file is instead patched byte
 * by byte and left unstamped. Its per-record names, faces, hair and ids depend only on the index,
 * with a few indices picked for edge cases.
 */
#include "SampleSaves.h"

#include "core/legend/Baza_BL.h"
#include "core/masterleague/Baza_ML.h"
#include "core/option/Baza_Option.h"
#include "core/record/LittleEndian.h"
#include "core/relink/Baza_Relink.h"
#include "tool/Stamp.h"

#include <array>
#include <fstream>
#include <stdexcept>

namespace velmora::samples {

namespace {

// Writes the record and stamps the file, as the game leaves a save.
template <class Record> void saveInto(Record& record, const std::filesystem::path& path) {
    // A false Zapisz becomes an exception. stampFile returns either an error text or nothing, and
    // any error text is thrown together with the path.
    if (!record.Zapisz(path))
        throw std::runtime_error("sample record was not loaded: " + path.string());
    if (const auto error = checksum::stampFile(path))
        throw std::runtime_error("cannot stamp " + path.string() + ": " + *error);
}

// The record is read from bytes already on disk, so the file must be written before this call.
template <class Record> Record loadedFrom(const std::filesystem::path& path) {
    Record record;
    if (!record.Wczytaj(path))
        throw std::runtime_error("cannot read back sample file " + path.string());
    return record;
}

constexpr std::array<const char*, 16> firstSyllables{"Ka", "Mo", "Te", "Lu", "Vi", "Ra", "So", "Ne",
                                                     "Da", "Pe", "Gu", "Fa", "Bo", "Li", "Zo", "Ar"};
constexpr std::array<const char*, 12> secondSyllables{"ren", "lio", "mar", "dek", "ssa", "vin",
                                                      "tos", "rel", "nor", "bak", "len", "gue"};
constexpr std::array<const char*, 10> familyNames{"Orvane",  "Bellcroft", "Tasmil", "Quenby", "Drovac",
                                                  "Halvest", "Mirenko",   "Sallow", "Pentre", "Ulvasco"};

} // namespace

// Applies one linear congruential step per byte and keeps the top eight bits, so the same size and
// seed always give the same bytes. With seed 0 the state starts at 1 and the first byte is
// 1015568748 >> 24 = 60.
std::vector<std::uint8_t> fillerBytes(std::size_t size, std::uint32_t seed) {
    std::vector<std::uint8_t> bytes(size);
    std::uint32_t state = seed * 2654435761u + 1u;
    for (auto& byte : bytes) {
        state = state * 1664525u + 1013904223u;
        byte = static_cast<std::uint8_t>(state >> 24);
    }
    return bytes;
}

// Indices 13, 110, 207 and so on get no name; 5 gets a 46-character name; 7 carries the byte 0xE9.
// Other names combine two syllables and a family name: for index 20, "Vi" (20 % 16 = 4), "lio" (20
// / 16 = 1) and "Tasmil" (20 / 7 = 2) give "Vilio Tasmil".
std::string playerName(std::int32_t index) {
    if (index % 97 == 13)
        return {}; // unused slots of the edit data have no name
    if (index == 5)
        return "Maximilianus Arkadiusz Vandersteenhovenbergson"; // fills all 46 bytes
    if (index == 7)
        return "Jos\xE9 Ulvasco"; // an accented letter in the 8-bit code page
    const auto n = static_cast<std::size_t>(index);
    return std::string(firstSyllables[n % firstSyllables.size()]) + secondSyllables[(n / 16) % secondSyllables.size()] +
           " " + familyNames[(n / 7) % familyNames.size()];
}

// Indices equal to 3 modulo 50 get -1; the rest get index × 3 wrapped below 9000.
std::int16_t playerFace(std::int32_t index) {
    return index % 50 == 3 ? -1 : static_cast<std::int16_t>(index * 3 % 9000);
}
// Indices equal to 4 modulo 71 get -1; the rest get index × 7 wrapped below 800.
std::int16_t playerHair(std::int32_t index) {
    return index % 71 == 4 ? -1 : static_cast<std::int16_t>(index * 7 % 800);
}
// Truncated to a byte: index 7 gives 259, stored as 3.
std::uint8_t playerId(std::int32_t index) {
    return static_cast<std::uint8_t>(index * 37);
}

// Truncates any existing file. A failed write shows up at flush and throws with the path.
void writeBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush())
        throw std::runtime_error("cannot write " + path.string());
}

std::vector<std::uint8_t> readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    // Reads the whole file as raw bytes, with no text translation.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeOptionFile(const std::filesystem::path& path) {
    // The filler must exist on disk first, because loadedFrom reads the record from the file.
    writeBytes(path, fillerBytes(optionFileSize, 1));
    auto option = loadedFrom<Baza_Option>(path);
    option.setLevel(3);
    option.setTime(2);
    option.setSpeed(55);
    option.setGP(123456);
    option.setHair(0x1FFFFE); // all hairstyles
    option.setBall(0x1F);     // all balls
    option.setStadium1(-1);   // all stadium parts
    option.setStadium2(0x3FF);
    option.setKits(0x15);     // some kits only
    option.setWalpaper(0x3F); // all wallpapers
    option.setTeams(0x0F);    // some teams only
    option.setPlayer(0x00FF00FF);
    option.setPlayer2(0x0F);
    option.setSound(0x1FF);
    saveInto(option, path);
}

void writeMLFile(const std::filesystem::path& path) {
    writeBytes(path, fillerBytes(mlFileSize, 2));
    auto ml = loadedFrom<Baza_ML>(path);
    // Needs 64 bits. 12345678912 % 10000 = 8912, the non-zero remainder the test checks.
    ml.setMoney(12345678912); // 1234567.8912
    ml.setLevel(2);
    ml.setTime(3);
    ml.setNego(1);
    ml.setCPlayer(0);
    ml.setPlayerD(2);
    ml.setUnit(1);
    ml.setPreve(1);
    ml.setTran(2);
    saveInto(ml, path);
}

void writeBLFile(const std::filesystem::path& path) {
    auto bytes = fillerBytes(blFileSize, 3);
    // The name is zero-padded in the file, as the game writes it.
    const std::string name = "Tarvo Lindqvest";
    // Zeroes the whole field before copying, so zeros follow the 15-character name instead of
    // filler.
    std::fill_n(bytes.begin() + 0x1B870E, nameLength, std::uint8_t{0});
    std::copy(name.begin(), name.end(), bytes.begin() + 0x1B870E);
    writeBytes(path, bytes);

    auto legend = loadedFrom<Baza_BL>(path);
    legend.setID(42);
    legend.setFace(1234);
    legend.setHair(567);
    constexpr std::array<Ability, 9> offsetAbilities{Ability::Defence,   Ability::Balance,      Ability::Stamina,
                                                     Ability::Speed,     Ability::Acceleration, Ability::Response,
                                                     Ability::LonPSpeed, Ability::Tech,         Ability::TW};
    // Every ability gets 55 + (i × 7) % 44, a value from 55 to 98; for example, ability 1 gets 62.
    for (std::size_t i = 0; i < abilityCount; ++i)
        legend.setAbility(static_cast<Ability>(i), static_cast<std::uint8_t>(55 + (i * 7) % 44));
    // The nine listed abilities are then raised by 128 to between 183 and 226, inside the 128..227
    // range the test accepts.
    for (const auto which : offsetAbilities)
        legend.setAbility(which, static_cast<std::uint8_t>(legend.ability(which) + 128));
    saveInto(legend, path);
}

void writeEditFile(const std::filesystem::path& path) {
    auto bytes = fillerBytes(editFileSize, 4);
    // Each record starts headerSize + recordSize × k bytes in. Its 46-byte name field is zeroed
    // and then filled, the id goes at 117, and face and hair go as little-endian 16-bit values at
    // 118 and 120.
    for (std::int32_t k = 0; k < Baza_Relink::recordCount; ++k) {
        auto* record = bytes.data() + Baza_Relink::headerSize + Baza_Relink::recordSize * static_cast<std::size_t>(k);
        const auto name = playerName(k);
        std::fill_n(record, 46, std::uint8_t{0});
        std::copy(name.begin(), name.end(), record);
        record[117] = playerId(k);
        encodeLE(playerFace(k), record + 118);
        encodeLE(playerHair(k), record + 120);
    }
    // Written directly rather than through saveInto, so this file gets no stamp.
    writeBytes(path, bytes);
}

SampleFolder writeSampleSaves(const std::filesystem::path& folder) {
    // Creates the folder and any missing parents before the first write.
    std::filesystem::create_directories(folder);
    SampleFolder files{folder / "OPTION.bin", folder / "ML01.bin", folder / "BL01.bin", folder / "EDIT.bin"};
    writeOptionFile(files.option);
    writeMLFile(files.ml);
    writeBLFile(files.bl);
    writeEditFile(files.edit);
    return files;
}

} // namespace velmora::samples
