/*
 * Turns the command line into an Options value, or into an error text and no value. ParseOptions
 * walks the arguments once from left to right, checks most values as it meets them, and leaves the
 * rules between options until the end. A repeated option replaces its earlier value, except for
 * settings, which pile up in order. Nothing is started or opened here; the values are only stored
 * for the code that boots and runs the game.
 */
#include "app/Options.h"

#include <cstdlib>
#include <filesystem>

#include "engine/SaveStore.h"
#include "host/GameServer.h"

namespace app {
namespace {
// Reads a size such as 720x1280 and changes w and h only on success. The count of characters used
// must match each part: in 720x1280px the second number uses 4 of 6 characters, so the size is
// refused. An empty part or a number too large for an int makes stoi throw, which ends in false as
// well, as do zero and negative sizes.
bool ParseSize(const std::string& s, int& w, int& h) {
    const size_t x = s.find('x');
    if (x == std::string::npos) return false;
    try {
        size_t used = 0;
        int a = std::stoi(s.substr(0, x), &used);
        if (used != x) return false;
        int b = std::stoi(s.substr(x + 1), &used);
        if (used != s.size() - x - 1 || a <= 0 || b <= 0) return false;
        w = a;
        h = b;
        return true;
    } catch (...) {
        return false;
    }
}
}  // namespace

std::string UsageText() {
    return "usage: xiake [--headless --script FILE] [--dump FILE] [--seed N] [--save-dir DIR]\n"
           "             [--assets DIR] [--resources DIR] [--server URL] [--server-time \"YYYY-MM-DD "
           "HH:MM:SS\"]\n"
           "             [--platform android|iphone|editor|other] [--host desktop|scripted]\n"
           "             [--screen WxH] [--size WxH] [--sprite-names] [--setting PATH=VALUE] [--show-fps]\n"
           "             [--server-reply normal|endless|huge]\n";
}

std::string DefaultSaveDir() {
    return engine::SaveStore::DefaultFolder();
}

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    // Set before the loop so that --save-dir can replace it.
    o.saveDir = DefaultSaveDir();
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as the value, whatever it looks like, and moves i onto it so
        // that the loop does not read it as an option. At the end of the list it sets the error
        // and returns false, and the caller gives up.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--sprite-names") {
            o.spriteNames = true;
        } else if (a == "--help" || a == "-h") {
            // Only noted here: the remaining arguments are still parsed, so a mistake after --help
            // is reported as an error.
            o.help = true;
        } else if (a == "--script") {
            if (!value(o.script)) return std::nullopt;
        } else if (a == "--dump") {
            if (!value(o.dump)) return std::nullopt;
        } else if (a == "--save-dir") {
            if (!value(o.saveDir)) return std::nullopt;
        } else if (a == "--assets") {
            if (!value(o.assetDir)) return std::nullopt;
            // Checked at once, so a mistyped folder is named here rather than showing up later as
            // missing assets.
            if (!std::filesystem::is_directory(o.assetDir)) {
                error = "--assets: no such folder: " + o.assetDir;
                return std::nullopt;
            }
        } else if (a == "--resources") {
            if (!value(o.resources)) return std::nullopt;
        } else if (a == "--server") {
            if (!value(o.server)) return std::nullopt;
        } else if (a == "--server-time") {
            if (!value(o.serverTime)) return std::nullopt;
            // The parsed time is thrown away; this call only checks the format, and the text
            // itself is what gets stored.
            int64_t ms = 0;
            if (!host::GameServer::ParseLocalTime(o.serverTime, ms)) {
                error = "--server-time needs \"YYYY-MM-DD HH:MM:SS\" (a local time), got " + o.serverTime;
                return std::nullopt;
            }
        } else if (a == "--seed") {
            if (!value(v)) return std::nullopt;
            try {
                size_t used = 0;
                o.seed = std::stoull(v, &used);
                // For 12abc, stoull reads 12 and uses 2 of 5 characters. The throw sends this case
                // to the same message as text that is no number or is out of range.
                if (used != v.size()) throw 0;
            } catch (...) {
                error = "--seed needs a whole number, got " + v;
                return std::nullopt;
            }
        } else if (a == "--platform") {
            if (!value(o.platform)) return std::nullopt;
            // A new platform name has to be added here, in the message below and in the usage
            // text.
            if (o.platform != "android" && o.platform != "iphone" && o.platform != "editor" &&
                o.platform != "other") {
                error = "--platform must be android, iphone, editor or other";
                return std::nullopt;
            }
        } else if (a == "--host") {
            if (!value(o.host)) return std::nullopt;
            if (o.host != "desktop" && o.host != "scripted") {
                error = "--host must be desktop or scripted";
                return std::nullopt;
            }
        } else if (a == "--setting") {
            if (!value(v)) return std::nullopt;
            const size_t eq = v.find('=');
            // Splits at the first equals sign, so the value may contain more of them: a=b=c sets a
            // to b=c. An empty value is allowed, an empty path is not.
            if (eq == std::string::npos || eq == 0) {
                error = "--setting needs PATH=VALUE, got " + v;
                return std::nullopt;
            }
            o.settings.emplace_back(v.substr(0, eq), v.substr(eq + 1));
        } else if (a == "--show-fps") {
            o.showFps = true;
        } else if (a == "--server-reply") {
            if (!value(o.serverReply)) return std::nullopt;
            if (o.serverReply != "normal" && o.serverReply != "endless" && o.serverReply != "huge") {
                error = "--server-reply must be normal, endless or huge";
                return std::nullopt;
            }
        } else if (a == "--window-screenshot") {
            if (!value(o.windowScreenshot)) return std::nullopt;
        } else if (a == "--window-frames") {
            if (!value(v)) return std::nullopt;
            try {
                size_t used = 0;
                o.windowFrames = std::stoi(v, &used);
                // Zero is refused because it is the field's default and means that no count was
                // given.
                if (used != v.size() || o.windowFrames <= 0) throw 0;
            } catch (...) {
                error = "--window-frames needs a whole number above 0, got " + v;
                return std::nullopt;
            }
        } else if (a == "--screen" || a == "--size") {
            // Both options share the parsing and differ in the pair they set: the screen the game
            // sees or the window it is shown in.
            if (!value(v)) return std::nullopt;
            int w = 0, h = 0;
            if (!ParseSize(v, w, h)) {
                error = a + " needs WxH, got " + v;
                return std::nullopt;
            }
            if (a == "--screen") {
                o.screenW = w;
                o.screenH = h;
            } else {
                o.windowW = w;
                o.windowH = h;
            }
        } else {
            error = "unknown option " + a;
            return std::nullopt;
        }
    }
    // Tested after the loop so that the two options may come in either order.
    if (!o.script.empty() && !o.headless) {
        error = "--script needs --headless";
        return std::nullopt;
    }
    return o;
}

}  // namespace app
