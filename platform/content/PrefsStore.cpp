/*
 * Keeps typed preferences in memory and saves them as one versioned JSON file. Opening a store
 * takes a lock on the data folder first, then loads the file, putting a damaged one aside instead
 * of overwriting it. Saving turns a whole copy of the entries into text and replaces the file by a
 * rename, either on the caller's thread or on a writer thread that takes the newest copy waiting.
 * _mutex guards the entries and the mode, _saveMutex the handover to the writer; where both are
 * needed, _mutex is taken first.
 */
#include "platform/content/PrefsStore.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>
#include <utility>

#include "platform/content/FileText.h"
#include "platform/text/Log.h"

namespace Engine {

namespace {

using Json = nlohmann::json;
namespace fs = std::filesystem;

// Written into every file and compared exactly on load. A file with another number is refused as a
// whole, and Load then starts empty, so raising this without a conversion step gives up the
// preferences of existing players.
constexpr int kFormatVersion = 1;

std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

std::string ErrnoText(int error) { return std::strerror(error); }

// Replaces every byte that is not part of a well-formed UTF-8 sequence by U+FFFD.
bool RepairUtf8(std::string& text) {
    // Decodes by hand one sequence at a time: the lead byte gives the length and the top bits, and
    // each following byte adds six bits. E2 82 AC starts with 2, becomes 0x82, then 0x20AC, and is
    // copied through unchanged.
    std::string out;
    bool changed = false;
    const auto n = text.size();
    std::size_t i = 0;
    while (i < n) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        std::uint32_t code = 0;
        if (c < 0x80) {
            length = 1;
            code = c;
        } else if (c >= 0xC2 && c <= 0xDF) {
            // C0 and C1 are left out because they could only start overlong forms of ASCII, and
            // lead bytes above F4 because they would exceed U+10FFFF. Such bytes, like a stray
            // continuation byte, keep length 0 and count as invalid.
            length = 2;
            code = c & 0x1Fu;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            code = c & 0x0Fu;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            code = c & 0x07u;
        }
        // The bound keeps the loop below from reading past the end when the text stops in the
        // middle of a sequence.
        bool valid = length > 0 && i + length <= n;
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0u) == 0x80u;
            code = (code << 6) | (next & 0x3Fu);
        }
        if (valid) {
            // The bit pattern alone is not enough. This refuses overlong forms (E0 80 80 decodes
            // to 0), surrogates (ED A0 80 is U+D800) and values past the Unicode range (F4 90 80
            // 80 is 0x110000).
            valid = !(length == 3 && code < 0x800) && !(length == 4 && code < 0x10000) &&
                    !(code >= 0xD800 && code <= 0xDFFF) && code <= 0x10FFFF;
        }
        if (valid) {
            out.append(text, i, length);
            i += length;
        } else {
            out += "\xEF\xBF\xBD";
            changed = true;
            // Moves on by one byte, not by the expected length, so that good text after a broken
            // sequence survives: E2 82 followed by "A" gives two replacement characters and then
            // the "A".
            ++i;
        }
    }
    if (changed) {
        text = std::move(out);
    }
    return changed;
}

// Cleans text on its way into the store, because the JSON library refuses or replaces invalid
// UTF-8 when it writes. `what` names the text in the warning, which is logged once per call
// however many bytes were bad.
std::string CleanText(std::string_view text, std::string_view what) {
    std::string clean(text);
    if (RepairUtf8(clean)) {
        Log::Warning("Prefs: " + std::string(what) + " is not valid UTF-8; invalid bytes were replaced by U+FFFD");
    }
    return clean;
}

// Loops because write may accept just part of the data or be interrupted by a signal before taking
// any. On false, errno still holds the reason, and the caller reads it.
bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t done = ::write(fd, text.data(), text.size());
        if (done < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(done));
    }
    return true;
}

// The numbers n of the "<path>.corrupt-<n>" copies beside the file, lowest first.
std::vector<long> AsideNumbers(const fs::path& path) {
    std::vector<long> numbers;
    const std::string prefix = path.filename().string() + ".corrupt-";
    std::error_code ec;
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) {
            continue;
        }
        const std::string digits = name.substr(prefix.size());
        // Nine digits at most, so the number fits a long of any size and stol cannot throw. Names
        // with anything but digits after the prefix are not counted as copies.
        if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) {
            continue;
        }
        numbers.push_back(std::stol(digits));
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

fs::path AsideName(const fs::path& path, long n) {
    fs::path name = path;
    name += ".corrupt-" + std::to_string(n);
    return name;
}

// Removes the oldest copies beyond the newest MAX_ASIDE_COPIES.
void PruneAside(const fs::path& path) {
    const std::vector<long> numbers = AsideNumbers(path);
    const auto keep = static_cast<std::size_t>(PrefsStore::MAX_ASIDE_COPIES);
    // Numbers are sorted upwards, so the front holds the oldest. With a limit of 3 and copies 1,
    // 2, 4 and 5, only copy 1 is removed. A failed removal is ignored; the next pruning finds that
    // copy again.
    for (std::size_t i = 0; i + keep < numbers.size(); ++i) {
        std::error_code ec;
        fs::remove(AsideName(path, numbers[i]), ec);
    }
}

// Puts the file aside as "<path>.corrupt-<n>", n one above the highest present, never replacing
// a file: renamed away (`keepOriginal` false) or linked (true, the file stays where it is).
bool PutAside(const fs::path& path, bool keepOriginal, fs::path& aside, std::string& error) {
    const std::vector<long> numbers = AsideNumbers(path);
    // Counts on from the highest number instead of filling gaps, so that a higher number means a
    // newer copy, which PruneAside relies on. With copies 2 and 5 present, the next is 6.
    long n = numbers.empty() ? 1 : numbers.back() + 1;
    for (int attempt = 0; attempt < 1000; ++attempt, ++n) {
        // A name taken in the meantime shows up as EEXIST and the loop tries the next number;
        // another error ends the attempts at once. The limit of 1000 keeps the loop finite.
        const fs::path candidate = AsideName(path, n);
        int result = keepOriginal ? ::link(path.c_str(), candidate.c_str())
                                  : ::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, candidate.c_str(), RENAME_NOREPLACE);
        if (result != 0 && !keepOriginal && (errno == EINVAL || errno == ENOSYS)) {
            // A file system without no-replace renames: check, then rename.
            std::error_code ec;
            if (fs::exists(candidate, ec) || ec) {
                continue;
            }
            result = ::rename(path.c_str(), candidate.c_str());
        }
        if (result != 0 && keepOriginal && errno != EEXIST) {
            // No hard links here: a copy that never replaces a file.
            std::error_code ec;
            result = fs::copy_file(path, candidate, fs::copy_options::none, ec) ? 0 : -1;
            // Carries the copy's error over into errno, so that the shared checks below treat a
            // failed copy like a failed link or rename: an existing target leads to the next
            // number, the rest is reported.
            errno = ec ? ec.value() : errno;
        }
        if (result == 0) {
            aside = candidate;
            PruneAside(path);
            return true;
        }
        if (errno == EEXIST) {
            continue;
        }
        error = ErrnoText(errno);
        return false;
    }
    error = "no free name";
    return false;
}

// Syncs a folder so that the entries made in it (a rename, a new folder) are durable.
bool SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// Creates the folder and any missing parents, syncing each parent that gained an entry.
bool CreateFolder(const fs::path& folder, std::string& error) {
    std::error_code ec;
    if (fs::is_directory(folder, ec)) {
        return true;
    }
    std::vector<fs::path> missing;
    // Collects the missing folders from the deepest upwards. The walk ends at a folder that
    // exists, at the empty parent of a relative path, or at the root, which is its own parent and
    // would otherwise repeat for ever.
    for (fs::path f = folder; !f.empty() && !fs::exists(f, ec); f = f.parent_path()) {
        missing.push_back(f);
        if (f == f.parent_path()) {
            break;
        }
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        // Runs from the outermost folder inwards, since mkdir makes one level at a time. EEXIST is
        // accepted because another process may have made the folder since the check; mode 0700
        // keeps it to the owner.
        if (::mkdir(it->c_str(), 0700) != 0 && errno != EEXIST) {
            error = "cannot create " + Quoted(*it) + ": " + ErrnoText(errno);
            return false;
        }
        SyncFolder(it->has_parent_path() ? it->parent_path() : fs::path("."));
    }
    // Checks the end result, because EEXIST above is also what mkdir reports when a plain file has
    // the name.
    if (!fs::is_directory(folder, ec)) {
        error = "cannot create " + Quoted(folder) + ": " + (ec ? ec.message() : std::string("not a folder"));
        return false;
    }
    return true;
}

fs::path FolderOf(const fs::path& path) { return path.has_parent_path() ? path.parent_path() : fs::path("."); }

// Whether the text nests deeper than maxDepth, found in one pass (brackets inside strings skipped).
bool NestsDeeperThan(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                // Skips the escaped character, so that an escaped quote does not end the string
                // and expose the brackets after it.
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            // A depth equal to the limit is still accepted: with a limit of 2, "[[1]]" passes and
            // "[[[1]]]" stops at the third bracket. Whether brackets match is left to the parser.
            if (++depth > maxDepth) {
                return true;
            }
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return false;
}

// JSON has no number for NaN or the infinities, and the library would write them as null, which
// ReadFloat refuses. They are stored under fixed words instead, which must stay the same as those
// in ReadFloat.
Json FloatJson(float value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    // The exact double of the float: reading that double back and narrowing is exact.
    return static_cast<double>(value);
}

// Takes the three words FloatJson writes, or a JSON number, whole numbers included. `out` is left
// alone on failure.
bool ReadFloat(const Json& value, float& out) {
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        if (text == "NaN") {
            out = std::numeric_limits<float>::quiet_NaN();
        } else if (text == "Infinity") {
            out = std::numeric_limits<float>::infinity();
        } else if (text == "-Infinity") {
            out = -std::numeric_limits<float>::infinity();
        } else {
            return false;
        }
        return true;
    }
    if (!value.is_number()) {
        return false;
    }
    const double d = value.get<double>();
    // The range is checked before narrowing, because converting a double beyond the float range is
    // undefined. 1e39 is therefore refused, not turned into infinity.
    if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) {
        return false;
    }
    out = static_cast<float>(d);
    return true;
}

// Refuses numbers outside 32 bits instead of wrapping them, and refuses 2.0, which the library
// parses as a floating-point number.
bool ReadInt(const Json& value, std::int32_t& out) {
    // The unsigned case must come first: the library keeps non-negative numbers it parses as
    // unsigned, yet is_number_integer is true for them too, and reading a huge one as int64 would
    // wrap. 2147483647 passes here and 2147483648 does not.
    if (value.is_number_unsigned()) {
        const auto u = value.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
            return false;
        }
        out = static_cast<std::int32_t>(u);
        return true;
    }
    if (value.is_number_integer()) {
        const auto i = value.get<std::int64_t>();
        if (i < std::numeric_limits<std::int32_t>::min() || i > std::numeric_limits<std::int32_t>::max()) {
            return false;
        }
        out = static_cast<std::int32_t>(i);
        return true;
    }
    return false;
}

// Reads one entry; false with the reason when it is not a good one.
bool ReadEntry(const Json& item, PrefsValue& out, std::string& why) {
    // `out` is set on success alone and `why` on failure alone. Members other than "type" and
    // "value" are ignored.
    if (!item.is_object()) {
        why = "not an object";
        return false;
    }
    const auto type = item.find("type");
    const auto value = item.find("value");
    if (type == item.end() || !type->is_string() || value == item.end()) {
        why = "needs a string \"type\" and a \"value\"";
        return false;
    }
    const auto& typeName = type->get_ref<const std::string&>();
    if (typeName == "int") {
        std::int32_t i = 0;
        if (!ReadInt(*value, i)) {
            why = "value is not a 32-bit integer";
            return false;
        }
        out = i;
    } else if (typeName == "float") {
        float f = 0.0F;
        if (!ReadFloat(*value, f)) {
            why = "value is not a float";
            return false;
        }
        out = f;
    } else if (typeName == "string") {
        if (!value->is_string()) {
            why = "value is not a string";
            return false;
        }
        out = value->get<std::string>();
    } else {
        why = "unknown type \"" + typeName + "\"";
        return false;
    }
    return true;
}

// Has two levels of strictness. A wrong document shape, version or entry count refuses the whole
// text, while a bad entry is left out and the rest is kept. `dropped` may be null, in which case
// bad entries vanish without a report.
bool ParseEntries(const Json& doc, PrefsEntries& out, std::string& error, std::vector<std::string>* dropped,
                  const PrefsStore::Limits& limits) {
    if (!doc.is_object()) {
        error = "the document is not a JSON object";
        return false;
    }
    const auto version = doc.find("version");
    if (version == doc.end() || !version->is_number_integer()) {
        error = "no integer \"version\"";
        return false;
    }
    // Compares in the type the number is stored in, so a huge unsigned version cannot wrap around
    // to the supported one.
    if (version->is_number_unsigned() ? version->get<std::uint64_t>() != kFormatVersion
                                      : version->get<std::int64_t>() != kFormatVersion) {
        error = "unsupported version " + version->dump();
        return false;
    }
    const auto entries = doc.find("entries");
    if (entries == doc.end() || !entries->is_object()) {
        error = "no \"entries\" object";
        return false;
    }
    if (entries->size() > limits.maxEntries) {
        error = std::to_string(entries->size()) + " entries, more than the limit of " + std::to_string(limits.maxEntries);
        return false;
    }
    const auto& items = entries->get_ref<const Json::object_t&>();
    for (const auto& [key, item] : items) {
        PrefsValue value;
        std::string why;
        if (ReadEntry(item, value, why)) {
            // The library's default object iterates in key order, so a hint at the end spares a
            // search for each entry as long as `out` sorts its keys the same way.
            out.emplace_hint(out.end(), key, std::move(value));
        } else if (dropped != nullptr) {
            dropped->push_back("entry \"" + key + "\": " + why);
        }
    }
    return true;
}

// The atomic, durable save of one text over the file at path; false with the error logged.
bool WriteAtomically(const fs::path& path, const std::string& text) {
    const fs::path folder = FolderOf(path);
    std::string folderError;
    if (!CreateFolder(folder, folderError)) {
        Log::Error("Prefs: could not save " + Quoted(path) + " (" + folderError + ")");
        return false;
    }
    // A name of its own: a writer never truncates a file another writer is filling.
    std::string tempName = path.string() + ".tmp-XXXXXX";
    const int fd = ::mkostemp(tempName.data(), O_CLOEXEC);
    const fs::path temp = tempName;
    // Shared exit for failures after this point. The error arrives as a value, so that unlink
    // cannot change errno before it is reported, and the temporary file is removed if it was
    // created.
    auto fail = [&](const std::string& step, int error) {
        if (fd >= 0) {
            ::unlink(temp.c_str());
        }
        Log::Error("Prefs: could not save " + Quoted(path) + " (" + step + ": " + ErrnoText(error) +
                   "); the previous file is unchanged");
        return false;
    };
    if (fd < 0) {
        return fail("cannot create a temporary file in " + Quoted(folder), errno);
    }
    if (!WriteAll(fd, text)) {
        // Kept before close, which may set errno itself.
        const int error = errno;
        ::close(fd);
        return fail("cannot write " + temp.string(), error);
    }
    // The data must reach the disk before the rename. Otherwise a power loss could leave the final
    // name pointing at an empty or partial file, with the old contents gone.
    if (::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        return fail("cannot flush " + temp.string(), error);
    }
    if (::close(fd) != 0) {
        return fail("cannot close " + temp.string(), errno);
    }
    // Readers see either the old file or the complete new one, because the name switches in a
    // single step.
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        return fail("cannot replace the file", errno);
    }
    // Make the rename itself durable; the new file is already complete either way.
    if (!SyncFolder(folder)) {
        Log::Warning("Prefs: saved " + Quoted(path) + " but could not flush its folder: " + ErrnoText(errno));
    }
    return true;
}

}  // namespace

// Has no path, which Save takes to mean an in-memory store: it reports success and writes nothing.
PrefsStore::PrefsStore() = default;

// Records the path alone. Locking and loading are left to OpenFile.
PrefsStore::PrefsStore(fs::path path) : _path(std::move(path)) {}

PrefsStore::~PrefsStore() {
    // The folder stays locked until the writer is done with it.
    StopWriter();
    if (_lockFd >= 0) {
        ::close(_lockFd);
    }
}

// The lock comes before the load because Load may move or link files in the folder, which it must
// not do while another instance owns it; _lockedOut has to be settled by then. Failures of either
// step are logged, not returned, so the caller still gets a usable store.
std::unique_ptr<PrefsStore> PrefsStore::OpenFile(fs::path path) {
    std::unique_ptr<PrefsStore> store(new PrefsStore(std::move(path)));
    store->Lock();
    store->Load();
    return store;
}

// Ends in one of three states: the lock is held and _lockFd keeps it; another holder has it and
// _lockedOut turns saving off; or locking could not be done at all, and the store goes on without
// it and still saves.
void PrefsStore::Lock() {
    const fs::path folder = FolderOf(_path);
    std::string error;
    if (!CreateFolder(folder, error)) {
        Log::Warning("Prefs: cannot lock the data folder (" + error + ")");
        return;
    }
    fs::path lockPath = _path;
    lockPath += ".lock";
    // The lock file stays on disk after use, since the lock belongs to the open descriptor and not
    // to the file's presence. The system drops it when the process ends, even after a crash.
    // O_NOFOLLOW refuses a symbolic link under that name.
    const int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        Log::Warning("Prefs: cannot lock the data folder (cannot open " + Quoted(lockPath) + ": " + ErrnoText(errno) + ")");
        return;
    }
    // Does not wait for the other holder. flock belongs to one open of the file, so a second store
    // on the same path within this process is locked out as well.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int why = errno;
        ::close(fd);
        if (why == EWOULDBLOCK) {
            _lockedOut = true;
            Log::Warning("Prefs: another instance of the game is using the data folder " + Quoted(folder) +
                         "; this one runs without saving");
        } else {
            Log::Warning("Prefs: cannot lock the data folder " + Quoted(folder) + ": " + ErrnoText(why));
        }
        return;
    }
    _lockFd = fd;
    // Temporary files left by a save that was cut short: never read, no longer anyone's.
    const std::string prefix = _path.filename().string() + ".tmp";
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // Reached with the lock held, so no other instance that honours it is filling one of
        // these. For a file named "p.json" this matches "p.json.tmp" and "p.json.tmp-a1B2c3", but
        // not "p.json.tmpl".
        if (name == prefix || name.rfind(prefix + "-", 0) == 0) {
            std::error_code removeError;
            fs::remove(it->path(), removeError);
        }
    }
}

void PrefsStore::Load() {
    std::error_code ec;
    // Looks at the link itself, so a symbolic link with a missing target is not taken for a first
    // run.
    const fs::file_status status = fs::symlink_status(_path, ec);
    if (status.type() == fs::file_type::not_found) {
        return;  // first run
    }
    std::string text;
    std::string error;
    std::vector<std::string> dropped;
    if (ec) {
        error = "cannot inspect: " + ec.message();
    } else if (ReadFileText(_path, Limits{}.maxBytes, text, error) && ParseText(text, _entries, error, &dropped)) {
        if (dropped.empty()) {
            return;
        }
        for (const std::string& entry : dropped) {
            Log::Warning("Prefs: " + Quoted(_path) + ": dropped " + entry);
        }
        fs::path aside;
        std::string asideError;
        // Without the lock nothing in the folder is touched, not even to add a copy.
        if (_lockedOut) {
            Log::Warning("Prefs: kept the other " + std::to_string(_entries.size()) + " entries");
        } else if (PutAside(_path, true, aside, asideError)) {
            Log::Warning("Prefs: kept the other " + std::to_string(_entries.size()) +
                         " entries and a copy of the original file as " + Quoted(aside));
        } else {
            Log::Warning("Prefs: kept the other " + std::to_string(_entries.size()) +
                         " entries; could not keep a copy of the original file (" + asideError + ")");
        }
        return;
    }
    // Nothing from a failed load is kept, so the store starts empty and not half filled.
    _entries.clear();
    fs::path aside;
    std::string moveError;
    if (_lockedOut) {
        // The folder is another instance's: its file is left as it is.
        Log::Error("Prefs: could not load " + Quoted(_path) + " (" + error + "); started with empty preferences");
    } else if (PutAside(_path, false, aside, moveError)) {
        Log::Error("Prefs: could not load " + Quoted(_path) + " (" + error + "); kept it as " + Quoted(aside) +
                   " and started with empty preferences");
    } else {
        Log::Error("Prefs: could not load " + Quoted(_path) + " (" + error + "), nor move it aside (" + moveError +
                   "); started with empty preferences");
    }
}

// No conversion between types: a key set with SetFloat gives the default here, just like an absent
// key. The other getters follow the same rule.
std::int32_t PrefsStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    const std::lock_guard lock(_mutex);
    const auto it = _entries.find(key);
    const auto* value = it != _entries.end() ? std::get_if<std::int32_t>(&it->second) : nullptr;
    return value != nullptr ? *value : defaultValue;
}

float PrefsStore::GetFloat(std::string_view key, float defaultValue) const {
    const std::lock_guard lock(_mutex);
    const auto it = _entries.find(key);
    const auto* value = it != _entries.end() ? std::get_if<float>(&it->second) : nullptr;
    return value != nullptr ? *value : defaultValue;
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::lock_guard lock(_mutex);
    const auto it = _entries.find(key);
    const auto* value = it != _entries.end() ? std::get_if<std::string>(&it->second) : nullptr;
    return value != nullptr ? *value : std::string(defaultValue);
}

void PrefsStore::Set(std::string_view key, PrefsValue value) {
    // Cleaned before the lock is taken, so the copying and a possible warning do not hold up other
    // threads.
    std::string cleanKey = CleanText(key, "a preferences key");
    const std::lock_guard lock(_mutex);
    // Replaces the type along with the value, so SetString on a key that held an int makes it a
    // string. The change stays in memory until Save.
    _entries.insert_or_assign(std::move(cleanKey), std::move(value));
}

void PrefsStore::SetInt(std::string_view key, std::int32_t value) { Set(key, value); }
void PrefsStore::SetFloat(std::string_view key, float value) { Set(key, value); }
void PrefsStore::SetString(std::string_view key, std::string_view value) {
    Set(key, CleanText(value, "the value of preferences key \"" + std::string(key) + "\""));
}

bool PrefsStore::HasKey(std::string_view key) const {
    const std::lock_guard lock(_mutex);
    return _entries.find(key) != _entries.end();
}

// Returns a copy taken under the lock, so the caller can go through it while other threads change
// the store.
PrefsEntries PrefsStore::Snapshot() const {
    const std::lock_guard lock(_mutex);
    return _entries;
}

void PrefsStore::DeleteKey(std::string_view key) {
    const std::lock_guard lock(_mutex);
    if (const auto it = _entries.find(key); it != _entries.end()) {
        _entries.erase(it);
    }
}

void PrefsStore::DeleteAll() {
    const std::lock_guard lock(_mutex);
    _entries.clear();
}

// Holds _mutex to the end, so the entries cannot change while they are copied or written. Saving
// on the caller's thread therefore makes other calls on the store wait for the disk. With
// write-behind, true means handed over, not written; Flush gives the outcome.
bool PrefsStore::Save() {
    const std::lock_guard lock(_mutex);
    if (_path.empty()) {
        return true;
    }
    if (_lockedOut) {
        if (!_lockedOutReported) {
            _lockedOutReported = true;
            Log::Error("Prefs: not saving " + Quoted(_path) +
                       ": another instance of the game is using its folder; changes of this run are not kept");
        }
        // Recorded as well as returned, so that Flush also reports the failure. The log message
        // appears once, the false on every call.
        Finished(false);
        return false;
    }
    if (_writeBehind) {
        // The thread starts with the first save that needs it, not when the mode is set. If it
        // cannot start, the mode is switched off and this same save goes on to the direct write
        // below.
        if (!_writer.joinable()) {
            try {
                _writer = std::thread([this] { RunWriter(); });
            } catch (const std::system_error& e) {
                Log::Warning(std::string("Prefs: cannot start the writer thread (") + e.what() +
                             "); saving on the caller's thread");
                _writeBehind = false;
            }
        }
        if (_writeBehind) {
            // Handed over under _mutex: copies reach the writer in the order they were taken.
            const std::lock_guard saveLock(_saveMutex);
            // Replaces a copy the writer has not picked up yet. If A is being written while B and
            // then C are saved, the disk gets A and then C; B is skipped, as C already holds the
            // full newer state.
            _waiting = _entries;
            _saveChanged.notify_all();
            return true;
        }
    }
    const bool ok = WriteAtomically(_path, WriteText(_entries));
    Finished(ok);
    return ok;
}

// Called by Save with _mutex held. _saveMutex is still needed because Flush reads the result under
// that one alone.
void PrefsStore::Finished(bool ok) {
    const std::lock_guard saveLock(_saveMutex);
    _lastSaveOk = ok;
}

void PrefsStore::RunWriter() {
    std::unique_lock lock(_saveMutex);
    for (;;) {
        _saveChanged.wait(lock, [this] { return _waiting.has_value() || _stopWriter; });
        // Tests for waiting work and not for the stop flag, so a copy handed over before the stop
        // is still written.
        if (!_waiting) {
            return;  // stopped with nothing left to write
        }
        PrefsEntries entries = std::move(*_waiting);
        _waiting.reset();
        // Set in the same locked section that empties _waiting, so Flush cannot see a moment with
        // nothing waiting and nothing being written while a save is under way.
        _writing = true;
        // The disk work runs unlocked, so that Save can hand over a newer copy without waiting for
        // it.
        lock.unlock();
        const bool ok = WriteAtomically(_path, WriteText(entries));
        lock.lock();
        _writing = false;
        _lastSaveOk = ok;
        _saveChanged.notify_all();
    }
}

// Does nothing when no thread runs, so both the destructor and SetWriteBehind can call it freely.
void PrefsStore::StopWriter() {
    if (!_writer.joinable()) {
        return;
    }
    {
        const std::lock_guard saveLock(_saveMutex);
        _stopWriter = true;
        _saveChanged.notify_all();
    }
    // Joined after _saveMutex is released, because the writer needs it to wake up and finish.
    _writer.join();  // writes what still waits first
    // Cleared so that a thread started later does not stop at once. No lock is needed, as the
    // writer has ended.
    _stopWriter = false;
}

void PrefsStore::SetWriteBehind(bool on) {
    const std::lock_guard lock(_mutex);
    _writeBehind = on;
    if (!on) {
        // Waits with _mutex held. This cannot deadlock because the writer takes _saveMutex alone,
        // and it keeps a direct save from running until the older copy is on disk; otherwise the
        // old copy could land last.
        StopWriter();
    }
}

bool PrefsStore::WriteBehind() const {
    const std::lock_guard lock(_mutex);
    return _writeBehind;
}

// Waits until no copy is waiting or being written, then returns the result of the last finished
// save. Saves made on other threads meanwhile prolong the wait. It starts no save itself, so
// changes since the last Save stay in memory.
bool PrefsStore::Flush() {
    std::unique_lock lock(_saveMutex);
    _saveChanged.wait(lock, [this] { return !_waiting && !_writing; });
    return _lastSaveOk;
}

// Each entry carries its type by name, for example "volume": {"type": "float", "value": 0.5}, so
// that a float such as 2 is not read back as an int. The names must match those in ReadEntry.
std::string PrefsStore::WriteText(const PrefsEntries& entries) {
    Json items = Json::object();
    for (const auto& [key, value] : entries) {
        Json item = Json::object();
        if (const auto* i = std::get_if<std::int32_t>(&value)) {
            item["type"] = "int";
            item["value"] = *i;
        } else if (const auto* f = std::get_if<float>(&value)) {
            item["type"] = "float";
            item["value"] = FloatJson(*f);
        } else {
            item["type"] = "string";
            item["value"] = std::get<std::string>(value);
        }
        items[key] = std::move(item);
    }
    Json doc = Json::object();
    doc["version"] = kFormatVersion;
    doc["entries"] = std::move(items);
    // Keys and texts are repaired to UTF-8 when set; "replace" only guards entries built by hand.
    return doc.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

bool PrefsStore::ParseText(std::string_view text, PrefsEntries& out, std::string& error,
                           std::vector<std::string>* dropped, const Limits& limits) {
    // Emptied at the start and again on failure, so `out` holds either the entries of this text or
    // nothing.
    out.clear();
    // Comes first, so the cost of the scan and the parse is bounded by the byte limit.
    if (text.size() > limits.maxBytes) {
        error = "the text is " + std::to_string(text.size()) + " bytes, more than the limit of " +
                std::to_string(limits.maxBytes);
        return false;
    }
    // Checked in one pass before parsing: the reader's own per-value depth callback would make
    // the parse quadratic.
    if (NestsDeeperThan(text, limits.maxDepth)) {
        error = "nested deeper than " + std::to_string(limits.maxDepth) + " levels";
        return false;
    }
    try {
        const Json doc = Json::parse(text.begin(), text.end(), nullptr, true, false);
        if (ParseEntries(doc, out, error, dropped, limits)) {
            return true;
        }
    } catch (const Json::exception& e) {
        error = e.what();
    } catch (const std::exception& e) {
        // Catches failures outside the JSON library too, such as running out of memory, and
        // reports them like a bad text.
        error = e.what();
    }
    out.clear();
    return false;
}

}  // namespace Engine
