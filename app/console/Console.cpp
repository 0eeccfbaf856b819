#include "app/console/Console.h"

#include <exception>
#include <istream>
#include <ostream>
#include <sstream>

#include "app/console/ConsoleTables.h"

namespace console {

namespace {

// Bytes that are no UTF-8 (a command word, a file name echoed in an error) are written as
// U+FFFD, so that every reply is valid JSON whatever came in.
std::string JsonLine(const Json& j) {
    return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string ReplyLine(const Reply& r) {
    Json j;
    j["ok"] = r.ok;
    if (!r.ok) j["error"] = r.error;
    if (r.ok && r.fields.is_object()) j.update(r.fields);
    return JsonLine(j);
}

}  // namespace

std::string Console::Handle(const std::string& line) {
    std::istringstream words(line);
    std::string name;
    if (!(words >> name) || name[0] == '#') return {};
    Args args;
    for (std::string w; words >> w;) args.push_back(w);

    if (name == "quit") {
        quit_ = true;
        return ReplyLine(Reply::Ok());
    }
    if (name == "dump") {
        if (!args.empty()) return ReplyLine(Reply::Error("dump takes no arguments"));
        try {
            return JsonLine(BuildDump());
        } catch (const std::exception& e) {
            return ReplyLine(Reply::Error(std::string("dump failed: ") + e.what()));
        } catch (...) {
            return ReplyLine(Reply::Error("dump failed"));
        }
    }
    auto it = tables().commands.find(name);
    if (it == tables().commands.end()) return ReplyLine(Reply::Error("unknown command: " + name));
    try {
        return ReplyLine(it->second(args));
    } catch (const std::exception& e) {
        return ReplyLine(Reply::Error(name + " failed: " + e.what()));
    } catch (...) {
        return ReplyLine(Reply::Error(name + " failed"));
    }
}

int Console::Run(std::istream& in, std::ostream& out) {
    std::string line;
    while (!quit_ && std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string reply = Handle(line);
        if (!reply.empty()) out << reply << '\n' << std::flush;
    }
    return 0;
}

}  // namespace console
