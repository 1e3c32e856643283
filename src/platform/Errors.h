#pragma once
// The one error type that number conversions raise, and the guard that every
// event handler runs through: a handler that fails shows the default error box
// with the message and abandons the rest of its event; the program goes on.
#include <QString>
#include <functional>
#include <stdexcept>

namespace plat {

class EConvertError : public std::runtime_error {
public:
    explicit EConvertError(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

// Runs fn; an exception that escapes it is shown in the default error box.
// Returns false when the event was abandoned.
bool guarded(const std::function<void()>& fn);

} // namespace plat
