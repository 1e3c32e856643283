/*
 * Runs a handler and shows a conversion or standard exception that escapes it in an error box.
 */
#include "platform/Errors.h"
#include "platform/Prompts.h"

namespace plat {

bool guarded(const std::function<void()>& fn)
{
    try {
        fn();
        return true;
    } catch (const EConvertError& e) {
        // Caught before std::exception, which would catch it too.
        prompts().errorBox(e.message());
    } catch (const std::exception& e) {
        prompts().errorBox(QString::fromStdString(e.what()));
    }
    return false;
}

} // namespace plat
