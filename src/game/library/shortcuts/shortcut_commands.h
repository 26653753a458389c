// What the shortcuts do. Buttons that do the same run the same commands.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Tindra {

class IShortcutActionCommand {
public:
    virtual ~IShortcutActionCommand() = default;
    virtual void Execute() = 0;
};

// Opens a new e-mail to the support team.
class WriteToSupportCommand final : public IShortcutActionCommand {
public:
    static constexpr const char* cActionId = "send_message";
    // It goes into a URL as it is.
    static constexpr const char* cSubject = "Feedback";

    void Execute() override;
};

class ShortcutActionsFactory final {
public:
    using CommandPtr = std::shared_ptr<IShortcutActionCommand>;

    ShortcutActionsFactory();

    // The same command each time; null for an unknown id.
    CommandPtr TryGetActionCommand(const std::string& actionId);
    void Clear() { _commandsCache.clear(); }

private:
    std::map<std::string, std::function<CommandPtr()>> _commandFactory;
    std::map<std::string, CommandPtr> _commandsCache;
};

}  // namespace Tindra
