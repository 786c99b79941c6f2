// application_start.cpp: the QApplication built under a message handler that holds back
// Qt's messages until the platform is open, and turns Qt's fatal platform error into the
// program's own line, which says which plugins Qt did not find; Wayland platforms with no session
// to reach are not tried at all, as libwayland would say so on standard error itself.
#include "app/application_start.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include "app/display_problem.h"

namespace morva {
namespace {

// A message Qt logged while the application was being built; its context is copied, as
// Qt's pointers need not outlive the call.
struct HeldMessage {
    QtMsgType Type;
    std::string File;
    int Line;
    std::string Function;
    std::string Category;
    QString Text;
};

std::string Copy(const char* text) { return text == nullptr ? std::string() : text; }
const char* OrNull(const std::string& text) { return text.empty() ? nullptr : text.c_str(); }

// Qt may log from other threads while the platform starts.
std::mutex HeldLock;
bool Holding = false;
std::vector<HeldMessage> Held;
DisplaySettings Settings;
QtMessageHandler PreviousHandler = nullptr;

// The platforms whose plugin Qt said it could not find.
std::vector<std::string> PlatformsNotInstalled() {
    const std::lock_guard lock(HeldLock);
    std::vector<std::string> names;
    for (const HeldMessage& message : Held) {
        std::string name = PlatformNotFound(message.Text.toStdString());
        if (!name.empty()) names.push_back(std::move(name));
    }
    return names;
}

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        // Qt aborts once this returns; the held messages are Qt's view of the same failure,
        // told in the program's own words.
        std::fputs(DisplayProblem(Settings, PlatformsNotInstalled()).c_str(), stderr);
        std::_Exit(1);
    }
    {
        const std::lock_guard lock(HeldLock);
        if (Holding) {
            Held.push_back({type, Copy(context.file), context.line, Copy(context.function),
                            Copy(context.category), text});
            return;
        }
    }
    PreviousHandler(type, context, text);
}

// Gives the held messages to the handler that was there before, in their order.
void ReleaseMessages() {
    qInstallMessageHandler(PreviousHandler);
    std::vector<HeldMessage> messages;
    {
        const std::lock_guard lock(HeldLock);
        Holding = false;
        messages.swap(Held);
    }
    for (const HeldMessage& message : messages) {
        const QMessageLogContext context(OrNull(message.File), message.Line,
                                         OrNull(message.Function), OrNull(message.Category));
        PreviousHandler(message.Type, context, message.Text);
    }
}

// Has Qt try these platforms: as the value of the -platform option that Qt reads, or else
// as QT_QPA_PLATFORM. Qt reads argv after this returns, so the text stays.
void AskQtFor(const std::string& platforms, const DisplaySettings& settings, char** argv) {
    static std::string kept;
    kept = platforms;
    if (settings.PlatformArgument > 0) {
        argv[settings.PlatformArgument] = kept.data();
    } else {
        ::setenv("QT_QPA_PLATFORM", kept.c_str(), 1);
    }
}

}  // namespace

std::unique_ptr<QApplication> StartApplication(int& argc, char** argv) {
    Settings = ReadDisplaySettings(argc, argv);
    if (NamesNoDisplay(Settings)) {
        std::fputs(DisplayProblem(Settings).c_str(), stderr);
        return nullptr;
    }
    if (const std::optional<std::string> rest = PlatformsWithoutUnreachableWayland(Settings)) {
        if (rest->empty()) {
            std::fputs(DisplayProblem(Settings).c_str(), stderr);
            return nullptr;
        }
        AskQtFor(*rest, Settings, argv);
    }
    Holding = true;
    PreviousHandler = qInstallMessageHandler(HoldMessage);
    auto application = std::make_unique<QApplication>(argc, argv);
    ReleaseMessages();
    return application;
}

}  // namespace morva
