#include "framework/debug/HoxDebug.h"

#include "platform/text/Log.h"

namespace Hoxmire {

namespace {

void Write(HoxDebug::LogKind kind, const HoxDebug::LogResult& result) {
    if (!result.success) return;
    switch (kind) {
        case HoxDebug::LogKind::Normal:
            Engine::Log::Info(result.message);
            break;
        case HoxDebug::LogKind::Warning:
            Engine::Log::Warning(result.message);
            break;
        case HoxDebug::LogKind::Error:
            Engine::Log::Error(result.message);
            break;
    }
}

void Emit(int importance, bool isEditor, HoxDebug::LogKind kind, std::string_view message, std::string_view sender,
          bool isVerbose, std::string_view hexColor, bool force) {
    Write(kind, HoxDebug::CompileMessage(importance, isEditor, kind, sender, message, isVerbose, hexColor, force));
}

bool Passes(Verbosity level, HoxDebug::LogKind kind, bool isVerbose, bool force) {
    if (level == Verbosity::None && !force) return false;
    switch (level) {
        case Verbosity::Normal:
            return !isVerbose;
        case Verbosity::ErrorsAndWarnings:
            return force || kind != HoxDebug::LogKind::Normal;
        case Verbosity::Errors:
            return force || kind == HoxDebug::LogKind::Error;
        case Verbosity::Verbose:
        case Verbosity::None:
            return true;
    }
    return true;
}

}  // namespace

HoxDebug::LogResult HoxDebug::CompileMessage(int importance, bool isEditor, LogKind kind, std::string_view sender,
                                             std::string_view message, bool isVerbose, std::string_view hexColor,
                                             bool force) {
    if (!_enabled) return {};
    if (!Passes(isEditor ? _editorVerbosity : _verbosity, kind, isVerbose, force)) return {};

    const bool important = importance == 0 || importance == 1;
    std::string text;
    if (important) {
        text += STAR;
        text += importance == 1 ? "<b>" : "<size=14><b>";
    }
    bool colour = false;
    if (isVerbose) {
        text += VERBOSE_COLOR;
        colour = true;
    } else if (!hexColor.empty()) {
        text += "<color=";
        if (hexColor.front() != '#') text += '#';
        text += hexColor;
        text += '>';
        colour = true;
    }
    if (isEditor) text += EDITOR_PREFIX;
    if (!sender.empty()) {
        text += important && !isVerbose ? IMPORTANT_SENDER_COLOR : SENDER_COLOR;
        text += sender;
        text += "</color> \xE2\x96\xBA ";
    }
    text += message;
    if (colour) text += "</color>";
    if (important) text += importance == 1 ? "</b>" : "</b></size>";
    if (_stripHtmlTags) text = StripTags(text);
    return {true, std::move(text)};
}

std::string HoxDebug::StripTags(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            const auto close = text.find('>', i + 1);
            if (close != std::string_view::npos) {
                i = close + 1;
                continue;
            }
        }
        out += text[i++];
    }
    return out;
}

void HoxDebug::Log(std::string_view m, std::string_view s, Context, std::string_view c) {
    Emit(-1, false, LogKind::Normal, m, s, false, c, false);
}
void HoxDebug::LogForce(std::string_view m, std::string_view s, Context, std::string_view c) {
    Emit(-1, false, LogKind::Normal, m, s, false, c, true);
}
void HoxDebug::Verbose(std::string_view m, std::string_view s, Context) {
    Emit(-1, false, LogKind::Normal, m, s, true, {}, false);
}
void HoxDebug::Warning(std::string_view m, std::string_view s, Context) {
    Emit(-1, false, LogKind::Warning, m, s, false, {}, false);
}
void HoxDebug::Error(std::string_view m, std::string_view s, Context) {
    Emit(-1, false, LogKind::Error, m, s, false, {}, false);
}

void HoxDebug::Important::Log(std::string_view m, std::string_view s, Context, std::string_view c) {
    Emit(1, false, LogKind::Normal, m, s, false, c, false);
}
void HoxDebug::Important::LogForce(std::string_view m, std::string_view s, Context, std::string_view c) {
    Emit(1, false, LogKind::Normal, m, s, false, c, true);
}
void HoxDebug::Important::High(std::string_view m, std::string_view s, Context, std::string_view c) {
    Emit(0, false, LogKind::Normal, m, s, false, c, false);
}
void HoxDebug::Important::HighForce(std::string_view m, std::string_view s, Context, std::string_view c) {
    Emit(0, false, LogKind::Normal, m, s, false, c, true);
}

void HoxDebug::Editor::Log(std::string_view m, std::string_view s, Context, std::string_view c) {
    Emit(-1, true, LogKind::Normal, m, s, false, c, false);
}
void HoxDebug::Editor::LogForce(std::string_view m, std::string_view s, Context, std::string_view c) {
    Emit(-1, true, LogKind::Normal, m, s, false, c, true);
}
void HoxDebug::Editor::Verbose(std::string_view m, std::string_view s, Context, std::string_view c) {
    Emit(-1, true, LogKind::Normal, m, s, true, c, false);
}
void HoxDebug::Editor::Warning(std::string_view m, std::string_view s, Context) {
    Emit(-1, true, LogKind::Warning, m, s, false, {}, false);
}
void HoxDebug::Editor::Error(std::string_view m, std::string_view s, Context) {
    Emit(-1, true, LogKind::Error, m, s, false, {}, false);
}

void HoxDebug::Assert(bool condition, std::string_view message, std::string_view sender, Context, bool breakIntoPause) {
    if (!condition || !_enabled) return;
    std::string text;
    if (!sender.empty()) {
        text += "<b>";
        text += sender;
        text += "</b> \xE2\x96\xBA ";
    }
    text += message;
    if (_stripHtmlTags) text = StripTags(text);
    // A failed assertion that leaves no trace is worse than useless: it goes out as an error.
    Engine::Log::Error(text);
    if (breakIntoPause) Engine::Log::RequestPause();
}

}  // namespace Hoxmire
