#include "platform/content/PrefsStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/text/Log.h"

namespace Engine {

namespace {

using Json = nlohmann::json;
namespace fs = std::filesystem;

constexpr int kFormatVersion = 1;
// Our documents nest three levels deep; anything deeper is not ours and is refused early.
constexpr int kMaxDepth = 8;

struct TooDeep {};

std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

std::string ErrnoText(int error) { return std::strerror(error); }

// Replaces every byte that is not part of a well-formed UTF-8 sequence by U+FFFD.
bool RepairUtf8(std::string& text) {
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
            length = 2;
            code = c & 0x1Fu;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            code = c & 0x0Fu;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            code = c & 0x07u;
        }
        bool valid = length > 0 && i + length <= n;
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0u) == 0x80u;
            code = (code << 6) | (next & 0x3Fu);
        }
        if (valid) {
            valid = !(length == 3 && code < 0x800) && !(length == 4 && code < 0x10000) &&
                    !(code >= 0xD800 && code <= 0xDFFF) && code <= 0x10FFFF;
        }
        if (valid) {
            out.append(text, i, length);
            i += length;
        } else {
            out += "\xEF\xBF\xBD";
            changed = true;
            ++i;
        }
    }
    if (changed) {
        text = std::move(out);
    }
    return changed;
}

std::string CleanText(std::string_view text, std::string_view what) {
    std::string clean(text);
    if (RepairUtf8(clean)) {
        Log::Warning("Prefs: " + std::string(what) + " is not valid UTF-8; invalid bytes were replaced by U+FFFD");
    }
    return clean;
}

bool ReadWhole(const fs::path& path, std::string& text, std::string& error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = "cannot open: " + ErrnoText(errno);
        return false;
    }
    text.clear();
    char buffer[65536];
    while (true) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            error = "cannot read: " + ErrnoText(errno);
            ::close(fd);
            return false;
        }
        if (got == 0) {
            break;
        }
        text.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return true;
}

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

// Renames without ever replacing an existing file; the first free "<path>.corrupt-<n>".
bool MoveAside(const fs::path& path, fs::path& aside, std::string& error) {
    for (int n = 1; n < 100000; ++n) {
        fs::path candidate = path;
        candidate += ".corrupt-" + std::to_string(n);
        if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, candidate.c_str(), RENAME_NOREPLACE) == 0) {
            aside = candidate;
            return true;
        }
        if (errno == EEXIST) {
            continue;
        }
        if (errno == EINVAL || errno == ENOSYS) {
            // A file system without no-replace renames: check, then rename.
            std::error_code ec;
            if (fs::exists(candidate, ec) || ec) {
                continue;
            }
            if (::rename(path.c_str(), candidate.c_str()) == 0) {
                aside = candidate;
                return true;
            }
        }
        error = ErrnoText(errno);
        return false;
    }
    error = "no free name";
    return false;
}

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
    if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) {
        return false;
    }
    out = static_cast<float>(d);
    return true;
}

bool ReadInt(const Json& value, std::int32_t& out) {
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

bool ParseEntries(const Json& doc, PrefsEntries& out, std::string& error) {
    if (!doc.is_object()) {
        error = "the document is not a JSON object";
        return false;
    }
    const auto version = doc.find("version");
    if (version == doc.end() || !version->is_number_integer()) {
        error = "no integer \"version\"";
        return false;
    }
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
    for (const auto& [key, item] : entries->items()) {
        const std::string where = "entry \"" + key + "\": ";
        if (!item.is_object()) {
            error = where + "not an object";
            return false;
        }
        const auto type = item.find("type");
        const auto value = item.find("value");
        if (type == item.end() || !type->is_string() || value == item.end()) {
            error = where + "needs a string \"type\" and a \"value\"";
            return false;
        }
        const auto& typeName = type->get_ref<const std::string&>();
        if (typeName == "int") {
            std::int32_t i = 0;
            if (!ReadInt(*value, i)) {
                error = where + "value is not a 32-bit integer";
                return false;
            }
            out[key] = i;
        } else if (typeName == "float") {
            float f = 0.0F;
            if (!ReadFloat(*value, f)) {
                error = where + "value is not a float";
                return false;
            }
            out[key] = f;
        } else if (typeName == "string") {
            if (!value->is_string()) {
                error = where + "value is not a string";
                return false;
            }
            out[key] = value->get<std::string>();
        } else {
            error = where + "unknown type \"" + typeName + "\"";
            return false;
        }
    }
    return true;
}

}  // namespace

PrefsStore::PrefsStore() = default;

PrefsStore::PrefsStore(fs::path path) : _path(std::move(path)) {}

PrefsStore::~PrefsStore() = default;

std::unique_ptr<PrefsStore> PrefsStore::OpenFile(fs::path path) {
    std::unique_ptr<PrefsStore> store(new PrefsStore(std::move(path)));
    store->Load();
    return store;
}

void PrefsStore::Load() {
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(_path, ec);
    if (status.type() == fs::file_type::not_found) {
        return;  // first run
    }
    std::string text;
    std::string error;
    if (ec) {
        error = "cannot inspect: " + ec.message();
    } else if (ReadWhole(_path, text, error) && ParseText(text, _entries, error)) {
        return;
    }
    _entries.clear();
    fs::path aside;
    std::string moveError;
    if (MoveAside(_path, aside, moveError)) {
        Log::Error("Prefs: could not load " + Quoted(_path) + " (" + error + "); kept it as " + Quoted(aside) +
                   " and started with empty preferences");
    } else {
        Log::Error("Prefs: could not load " + Quoted(_path) + " (" + error + "), nor move it aside (" + moveError +
                   "); started with empty preferences");
    }
}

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
    std::string cleanKey = CleanText(key, "a preferences key");
    const std::lock_guard lock(_mutex);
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

bool PrefsStore::Save() {
    const std::lock_guard lock(_mutex);
    if (_path.empty()) {
        return true;
    }
    const std::string text = WriteText(_entries);
    fs::path temp = _path;
    temp += ".tmp";
    auto fail = [&](const std::string& step, int error) {
        ::unlink(temp.c_str());
        Log::Error("Prefs: could not save " + Quoted(_path) + " (" + step + ": " + ErrnoText(error) +
                   "); the previous file is unchanged");
        return false;
    };

    const fs::path folder = _path.has_parent_path() ? _path.parent_path() : fs::path(".");
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        Log::Error("Prefs: could not save " + Quoted(_path) + " (cannot create " + Quoted(folder) + ": " +
                   ec.message() + ")");
        return false;
    }
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        return fail("cannot create " + temp.string(), errno);
    }
    if (!WriteAll(fd, text)) {
        const int error = errno;
        ::close(fd);
        return fail("cannot write " + temp.string(), error);
    }
    if (::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        return fail("cannot flush " + temp.string(), error);
    }
    if (::close(fd) != 0) {
        return fail("cannot close " + temp.string(), errno);
    }
    if (::rename(temp.c_str(), _path.c_str()) != 0) {
        return fail("cannot replace the file", errno);
    }
    // Make the rename itself durable; the new file is already complete either way.
    const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0 || ::fsync(dirFd) != 0) {
        Log::Warning("Prefs: saved " + Quoted(_path) + " but could not flush its folder: " + ErrnoText(errno));
    }
    if (dirFd >= 0) {
        ::close(dirFd);
    }
    return true;
}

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

bool PrefsStore::ParseText(std::string_view text, PrefsEntries& out, std::string& error) {
    out.clear();
    try {
        const Json doc = Json::parse(
            text.begin(), text.end(),
            [](int depth, Json::parse_event_t, Json&) {
                if (depth > kMaxDepth) {
                    throw TooDeep{};
                }
                return true;
            },
            true, false);
        if (ParseEntries(doc, out, error)) {
            return true;
        }
    } catch (const TooDeep&) {
        error = "nested deeper than " + std::to_string(kMaxDepth) + " levels";
    } catch (const Json::exception& e) {
        error = e.what();
    } catch (const std::exception& e) {
        error = e.what();
    }
    out.clear();
    return false;
}

}  // namespace Engine
