#pragma once
// Small helpers of the scanner tests: a scratch folder, file contents, folder listings and
// the header fields of a bitmap file.

#include <QDir>
#include <QTemporaryDir>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace scanner_test {

inline std::string readAll(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void writeAll(const std::filesystem::path& file, const std::string& bytes)
{
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

inline std::set<std::string> namesIn(const std::filesystem::path& dir)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        names.insert(entry.path().filename().string());
    return names;
}

// A little-endian field of a file's bytes.
inline uint32_t field(const std::string& bytes, size_t at, int size)
{
    uint32_t v = 0;
    for (int i = size; i-- > 0;)
        v = (v << 8) | static_cast<uint8_t>(bytes.at(at + i));
    return v;
}

struct Scratch {
    QTemporaryDir dir;
    std::filesystem::path path() const { return dir.path().toStdString(); }
    std::filesystem::path file(const char* name) const { return path() / name; }
};

}  // namespace scanner_test
