// The stream, file and Base64 operations of HoxJSONItem.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <istream>
#include <ostream>
#include <sstream>

#include "framework/json/HoxBase64.h"
#include "framework/json/HoxJSON.h"
#include "framework/json/HoxJSONBinary.h"

namespace Hoxmire {

namespace fs = std::filesystem;

namespace {

// Always throws, so a caller's check can be a single statement with no return after it.
[[noreturn]] void FileFailed(const std::string& operation, const std::string& file, const std::string& why) {
    throw HoxJSONError("HoxJSONItem " + operation + ": File `" + file + "` " + why);
}

// The whole stream, refusing more than `limit` bytes before holding them all.
std::string ReadAll(std::istream& in, std::size_t limit, const char* operation) {
    std::string bytes;
    char buffer[65536];
    // The last read usually comes up short and fails, yet gcount still reports its bytes. For
    // 70000 bytes the rounds give 65536, then 4464, then 0, which ends the loop.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
        // Tested after each append, so at most one buffer more than the limit is held. Exactly the
        // limit passes.
        if (bytes.size() > limit)
            throw HoxJSONError(std::string("HoxJSONItem ") + operation + ": Stream longer than " + std::to_string(limit) +
                               " bytes.");
    }
    return bytes;
}

// The error code overload keeps file system exceptions away from the caller: a directory or a path
// that cannot be examined is reported as not found.
std::string ReadFileBytes(const std::string& aFileName, const char* operation, std::size_t limit) {
    std::error_code ec;
    if (!fs::is_regular_file(aFileName, ec)) FileFailed(operation, aFileName, "not found.");
    std::ifstream in(aFileName, std::ios::binary);
    if (!in) FileFailed(operation, aFileName, "cannot be opened.");
    return ReadAll(in, limit, operation);
}

// Through "<file>.tmp" and a rename, as the preferences store saves: the old file stays whole
// until the new one is complete, and nothing of a longer old file remains.
void WriteFileSafely(const std::string& aFileName, std::string_view bytes, const char* operation) {
    const fs::path path(aFileName);
    std::error_code ec;
    // A bare file name has no parent path, so ec stays clear and the file goes into the working
    // directory.
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    if (ec) FileFailed(operation, aFileName, "cannot be written: " + ec.message() + ".");
    // Kept beside the target, so that the rename stays within one directory.
    const std::string temp = aFileName + ".tmp";
    auto fail = [&](const char* step) {
        // The reason is put together before unlink, which may change errno.
        const std::string why = std::string("cannot be written (") + step + ": " + std::strerror(errno) + ").";
        ::unlink(temp.c_str());
        FileFailed(operation, aFileName, why);
    };
    // Truncation discards what an interrupted save may have left under this name, and O_NOFOLLOW
    // makes the open fail if the name is a symbolic link.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) fail("create");
    std::size_t written = 0;
    // One write may take only part of the data: if 6 of 10 bytes are accepted, the next round
    // offers 4 from offset 6. Empty input skips the loop and produces an empty file.
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        // A signal arrived before anything was written, so the same range is tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ::close(fd);
            fail("write");
        }
        written += static_cast<std::size_t>(n);
    }
    // Flushed before the rename, so that the target name does not come to stand for contents not
    // yet on disk.
    if (::fsync(fd) != 0) {
        ::close(fd);
        fail("flush");
    }
    // Close can still report a delayed write error, so its result is checked while the old file is
    // in place.
    if (::close(fd) != 0) fail("close");
    // The rename replaces an existing target in one step, so other processes see either the old
    // file or the new one.
    if (::rename(temp.c_str(), aFileName.c_str()) != 0) fail("rename");
}

}  // namespace

// Reads from the reader's current position and leaves it just after the node.
HoxJSONNode HoxJSONItem::Deserialize(HoxBinaryReader& aReader) { return aReader.ReadNode(); }

// The tree is serialized in memory first and written in one call. Whether that write succeeded is
// left in the state of aData.
void HoxJSONItem::SaveToStream(std::ostream& aData) const {
    HoxBinaryWriter writer;
    Serialize(writer);
    aData.write(writer.Bytes().data(), static_cast<std::streamsize>(writer.Bytes().size()));
}

// Consumes the stream to its end, although only the first node is decoded.
HoxJSONNode HoxJSONItem::LoadFromStream(std::istream& aStream) {
    const std::string bytes = ReadAll(aStream, HoxBinaryReader::MaxStreamBytes, "LoadFromStream");
    HoxBinaryReader reader(bytes);
    return reader.ReadNode();
}

void HoxJSONItem::SaveToFileAsStream(const std::string& aFileName) const {
    HoxBinaryWriter writer;
    Serialize(writer);
    WriteFileSafely(aFileName, writer.Bytes(), "SaveToFileAsStream");
}

HoxJSONNode HoxJSONItem::LoadFromFileAsStream(const std::string& aFileName) {
    const std::string bytes = ReadFileBytes(aFileName, "LoadFromFileAsStream", HoxBinaryReader::MaxStreamBytes);
    HoxBinaryReader reader(bytes);
    return reader.ReadNode();
}

std::string HoxJSONItem::SaveToBase64() const {
    HoxBinaryWriter writer;
    Serialize(writer);
    return HoxBase64::Encode(writer.Bytes());
}

HoxJSONNode HoxJSONItem::LoadFromBase64(std::string_view aBase64) {
    // Must be a named string, because the reader keeps only a view of it. The size limit is
    // applied by the reader's constructor to the decoded bytes.
    const std::string bytes = HoxBase64::Decode(aBase64);
    HoxBinaryReader reader(bytes);
    return reader.ReadNode();
}

void HoxJSONItem::SaveToFileAsText(const std::string& aFileName) const {
    WriteFileSafely(aFileName, Export(""), "SaveToFileAsText");
}

// Error messages name this operation LoadFromTextFile, and the size limit is the text parser's,
// not that of the binary reader.
HoxJSONNode HoxJSONItem::LoadFromFileAsText(const std::string& aFileName) {
    std::error_code ec;
    if (!fs::is_regular_file(aFileName, ec))
        throw HoxJSONError("HoxJSONItem LoadFromTextFile: File `" + aFileName + "` not found.");
    // The reader skips line breaks everywhere, so joining the lines is reading the whole text.
    return HoxJSON::Parse(ReadFileBytes(aFileName, "LoadFromTextFile", HoxJSON::MaxTextBytes));
}

}  // namespace Hoxmire
