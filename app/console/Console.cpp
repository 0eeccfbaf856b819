/*
 * Turns each text line into at most one line of JSON. A line is first parsed into a step or a
 * refusal, and only handling it runs the step. The words quit and dump are answered here, ahead of
 * the registered commands. Exceptions from a command or from the dump become error replies, so the
 * reading loop carries on.
 */
#include "app/console/Console.h"

#include <exception>
#include <istream>
#include <ostream>
#include <sstream>
#include <utility>

#include "app/console/ConsoleTables.h"

namespace console {

namespace {

// Bytes that are no UTF-8 (a command word, a file name echoed in an error) are written as
// U+FFFD, so that every reply is valid JSON whatever came in.
std::string JsonLine(const Json& j) {
    // The indent of -1 keeps the whole object on one line; line breaks inside strings come out
    // escaped.
    return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string ReplyLine(const Reply& r) {
    Json j;
    j["ok"] = r.ok;
    if (!r.ok) j["error"] = r.error;
    // Merged after "ok" so that it stays first; a field itself named "ok" would overwrite it.
    if (r.ok && r.fields.is_object()) j.update(r.fields);
    return JsonLine(j);
}

// A command that throws is answered as failed, in its parse or in its step alike.
template <class F>
auto Guarded(const std::string& name, const F& f, decltype(f()) (*failed)(std::string)) {
    try {
        return f();
    } catch (const std::exception& e) {
        return failed(name + " failed: " + e.what());
    } catch (...) {
        return failed(name + " failed");
    }
}

// Gives Guarded the type it must return while parsing; a running step uses Reply::Error instead.
Parsed Refused(std::string message) {
    return Parsed::Refuse(std::move(message));
}

ParsedLine RefusedLine(const Reply& r) {
    return {{}, ReplyLine(r)};
}

std::string DumpLine() {
    try {
        return JsonLine(BuildDump());
    } catch (const std::exception& e) {
        return ReplyLine(Reply::Error(std::string("dump failed: ") + e.what()));
    } catch (...) {
        return ReplyLine(Reply::Error("dump failed"));
    }
}

}  // namespace

std::optional<ParsedLine> Console::Parse(const std::string& line) {
    std::istringstream words(line);
    std::string name;
    // A '#' marks a comment only at the start of the first word; later it is an ordinary argument.
    if (!(words >> name) || name[0] == '#') return std::nullopt;
    Args args;
    for (std::string w; words >> w;) args.push_back(w);

    if (name == "quit") {
        // Parsing alone does not quit. The step holds a pointer to this console, so it must not
        // outlive it.
        return ParsedLine{[this] {
                              quit_ = true;
                              return ReplyLine(Reply::Ok());
                          },
                          {}};
    }
    if (name == "dump") {
        if (!args.empty()) return RefusedLine(Reply::Error("dump takes no arguments"));
        return ParsedLine{DumpLine, {}};
    }
    auto it = tables().commands.find(name);
    if (it == tables().commands.end()) return RefusedLine(Reply::Error("unknown command: " + name));
    Parsed parsed = Guarded(
        name, [&] { return it->second(args); }, Refused);
    if (!parsed.run) return RefusedLine(parsed.refusal);
    return ParsedLine{
        [name, run = std::move(parsed.run)] { return ReplyLine(Guarded(name, run, Reply::Error)); },
        {}};
}

namespace {
std::function<void(const std::string&)>& LineObserver() {
    // Built on first use, so an observer can be set even during static initialisation.
    static std::function<void(const std::string&)> observer;
    return observer;
}
}  // namespace

void SetLineObserver(std::function<void(const std::string& line)> observer) {
    LineObserver() = std::move(observer);
}

std::string Console::Handle(const std::string& line) {
    auto parsed = Parse(line);
    if (!parsed) return {};
    if (!parsed->run) return parsed->refusal;
    // Told before the step runs, so a step that then fails is reported too, but a refused line is
    // not.
    if (LineObserver()) LineObserver()(line);
    return parsed->run();
}

int Console::Run(std::istream& in, std::ostream& out) {
    std::string line;
    while (!quit_ && std::getline(in, line)) {
        // Splitting into words skips '\r' anyway; dropping it here keeps it out of the line the
        // observer gets.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string reply = Handle(line);
        if (!reply.empty()) out << reply << '\n' << std::flush;
    }
    return 0;
}

}  // namespace console
