/*
 * Shows each non-empty refusal in an ERROR box only once, until forget.
 */
#include "play/RefusalsSaid.h"
#include "platform/Prompts.h"

void RefusalsSaid::say(const QString& message)
{
    if (message.isEmpty() || m_said.contains(message)) return;
    m_said << message;
    plat::ShowMessage(QStringLiteral("ERROR"), message);
}
