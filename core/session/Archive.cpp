/*
 * Packs, tests, lists and unpacks zip archives by running the zip and unzip programs, and computes
 * file digests in-process with libsodium. The archive functions each build an argument list and
 * hand it to run(), which throws if the program cannot be started. The exit status is left to the
 * caller: test() turns a failure into false and a reason, the others throw ArchiveError with the
 * last line of the output. No state is kept between calls.
 */
#include "session/Archive.h"

#include "session/Process.h"

#include <sodium.h>

#include <algorithm>
#include <fstream>

namespace vemora::archive {

namespace {

// The last non-empty line of a program's output: where zip and unzip say what went wrong.
std::string lastLine(const std::string& output)
{
    // The trailing line ends go first, or the search would stop at the final newline: "a\nb\n"
    // gives "b". Output without a newline is returned whole, and blank output gives an empty text.
    std::string s = output;
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' '))
        s.pop_back();
    auto nl = s.find_last_of('\n');
    return nl == std::string::npos ? s : s.substr(nl + 1);
}

platform::RunResult run(const std::string& program, const std::vector<std::string>& args,
                        const Tick& tick)
{
    auto r = platform::runAndWait(program, args, {}, tick);
    if (!r.started)
        throw ArchiveError("The program " + program + " could not be started (" + r.why
                           + "). Install Debian's zip and unzip packages.");
    return r;
}

// Makes the path absolute and tidies it as text only; symbolic links are not followed and the file
// need not exist.
std::string fullName(const std::filesystem::path& p)
{
    return std::filesystem::absolute(p).lexically_normal().string();
}

}  // namespace

void pack(const Tools& tools, const std::filesystem::path& archive,
          const std::vector<std::filesystem::path>& files, const PackProgress& progress)
{
    constexpr size_t kBatch = 200;
    // zip adds to an archive that already exists. The later batches rely on that, so this check
    // has to stay ahead of the loop.
    if (std::filesystem::exists(archive))
        throw ArchiveError("The archive " + archive.string() + " is there already.");
    if (files.empty())
        throw ArchiveError("There is nothing to pack into " + archive.string() + ".");
    // With 450 files the batches are 0 to 200, 200 to 400 and 400 to 450; min() cuts the last one
    // short.
    for (size_t first = 0; first < files.size(); first += kBatch) {
        size_t last = std::min(files.size(), first + kBatch);
        // -j stores names without folders, -nw takes every name as it is (no wildcards), -X
        // leaves out owners and times that differ between computers. A later batch adds to
        // the archive the first one made.
        std::vector<std::string> args{"-q", "-X", "-j", "-nw", fullName(archive)};
        for (size_t i = first; i < last; ++i)
            args.push_back(fullName(files[i]));  // a leading '/' is never read as an option
        // While zip runs, the count stays at what earlier batches finished; it moves on to last
        // only after this batch has succeeded.
        auto r = run(tools.zip, args, [&] {
            if (progress)
                progress(first, files.size());
        });
        if (r.exitCode != 0)
            throw ArchiveError("The archive " + archive.string() + " could not be made: zip "
                               "ended with status " + std::to_string(r.exitCode) + " ("
                               + lastLine(r.output) + ").");
        if (progress)
            progress(last, files.size());
    }
}

bool test(const Tools& tools, const std::filesystem::path& archive, std::string& why,
          const Tick& tick)
{
    // Any status other than 0 counts as a failed test. why is left untouched on success, and a
    // program that cannot be started still throws.
    auto r = run(tools.unzip, {"-tqq", fullName(archive)}, tick);
    if (r.exitCode == 0)
        return true;
    why = lastLine(r.output);
    if (why.empty())
        why = "unzip ended with status " + std::to_string(r.exitCode);
    return false;
}

std::vector<std::string> members(const Tools& tools, const std::filesystem::path& archive)
{
    // -Z1 prints the bare member names, one to a line.
    auto r = run(tools.unzip, {"-Z1", fullName(archive)}, {});
    if (r.exitCode != 0)
        throw ArchiveError("The archive " + archive.string() + " cannot be read ("
                           + lastLine(r.output) + ").");
    std::vector<std::string> names;
    size_t start = 0;
    while (start < r.output.size()) {
        size_t end = r.output.find('\n', start);
        // A last line without a newline still counts: it ends at the end of the output, and start
        // then moves past it and stops the loop. Empty lines are skipped.
        if (end == std::string::npos)
            end = r.output.size();
        if (end > start)
            names.push_back(r.output.substr(start, end - start));
        start = end + 1;
    }
    return names;
}

void unpack(const Tools& tools, const std::filesystem::path& archive,
            const std::filesystem::path& folder, const std::vector<std::string>& only,
            const Tick& tick)
{
    // -o replaces existing files without asking; otherwise unzip would stop for an answer. The
    // member names have to follow the archive, and an empty list adds nothing, which makes unzip
    // take all members.
    std::vector<std::string> args{"-qq", "-o", fullName(archive)};
    args.insert(args.end(), only.begin(), only.end());
    args.push_back("-d");
    args.push_back(fullName(folder));
    auto r = run(tools.unzip, args, tick);
    if (r.exitCode != 0)
        throw ArchiveError("The archive " + archive.string() + " could not be unpacked into "
                           + folder.string() + " (" + lastLine(r.output) + ").");
}

std::string digest(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    // sodium_init() returns 1 when the library is already set up, so only a negative result is a
    // failure.
    if (!in || sodium_init() < 0)
        throw ArchiveError("The file " + file.string() + " cannot be read.");
    crypto_hash_sha256_state st;
    crypto_hash_sha256_init(&st);
    char buf[1 << 16];
    while (in) {
        // The last read usually falls short and sets the stream's fail state, yet its bytes count,
        // so gcount() decides and not the stream: 100000 bytes arrive as 65536 and then 34464.
        in.read(buf, sizeof buf);
        if (in.gcount() > 0)
            crypto_hash_sha256_update(&st, reinterpret_cast<unsigned char*>(buf),
                                      static_cast<unsigned long long>(in.gcount()));
    }
    // Reaching the end of the file also ends the loop; bad() singles out a real read error, which
    // would otherwise give the digest of a partial file.
    if (in.bad())
        throw ArchiveError("The file " + file.string() + " cannot be read.");
    unsigned char out[crypto_hash_sha256_BYTES];
    crypto_hash_sha256_final(&st, out);
    static const char* hex = "0123456789abcdef";
    std::string text;
    for (unsigned char c : out) {
        // High half first, so the byte 0xA3 becomes "a3" and the 32 bytes become 64 digits.
        text += hex[c >> 4];
        text += hex[c & 15];
    }
    return text;
}

}  // namespace vemora::archive
