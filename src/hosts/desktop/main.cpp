/*
 * Turns the command line into `EngineOptions`, then runs the game until it ends. Options write
 * straight into the struct or, for the web service and the log, into global state, so parsing must
 * be over before the engine starts. Whatever is thrown on the way ends in one message and exit
 * code 1.
 */
#include <iostream>

#include "app/game_app.h"
#include "app/links.h"
#include "engine/core/log.h"
#include "hosts/desktop/desktop_host.h"
#include "hosts/desktop/size_option.h"

using namespace cindrovale;
using namespace engine;

namespace {

void useWebService(const std::string& url) {
    if (!isWebLink(url)) throw CLI::ValidationError("--web-service", "wants an http or https URL");
    // Cuts all trailing slashes: the index of the last other character, plus one, is the length to
    // keep.
    links::webService = url.substr(0, url.find_last_not_of('/') + 1);
}

void describeOptions(CLI::App& commandLine, EngineOptions& options) {
    addSizeOption(commandLine, options.window.size,
                  "The window's size (1024x768, or less if the display is smaller)");
    commandLine.add_flag("--fullscreen", options.window.fullscreen, "Fill the whole display");
    commandLine
        .add_option("--data-dir", options.writableDirectory,
                    "Where settings and the photo are kept (your data folder)")
        ->type_name("DIR");
    commandLine
        .add_option_function<std::string>("--web-service", useWebService,
                                          "Fetch promotions from this server (none: stay offline)")
        ->type_name("URL");
    commandLine.add_flag_callback(
        "--verbose", [] { setLogSink(consoleLog(LogLevel::Debug)); }, "Print the debug log");
    commandLine.set_version_flag("--version", "Cindrovale " CINDROVALE_VERSION);
}

}  // namespace

int main(int argc, char** argv) try {
    EngineOptions options{.window = {.title = "Cindrovale"}};
    CLI::App commandLine("Cindrovale, a cooking game for children", "cindrovale");
    describeOptions(commandLine, options);
    try {
        commandLine.parse(argc, argv);
    } catch (const CLI::Success& helpOrVersion) {
        // `--help` and `--version` arrive as exceptions too, and `exit` prints their text. Real
        // parse errors pass on to the outer handler.
        return commandLine.exit(helpOrVersion);
    }
    // Applies when `--data-dir` is not given.
    if (options.writableDirectory.empty()) options.writableDirectory = userDataFolder("cindrovale");

    DesktopHost host;
    Engine(createGameApp(), options).run();
    return 0;
} catch (const std::exception& error) {
    std::cerr << "cindrovale: " << error.what() << '\n';
    return 1;
}
