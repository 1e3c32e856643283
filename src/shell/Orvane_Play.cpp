// Group play: the group window opened by ShowGroup.
#include "play/Form_Group.h"
#include "shell/Form_Orvane.h"
#include "shell/GroupWindowLink.h"

GroupWindowHost* TfrmOrvane::groupHost()
{
    // The host is made on the first call and owned by the frame, and every group window then
    // shares this one host.
    if (!m_groupHost) m_groupHost = std::make_unique<OrvaneGroupHost>(*this);
    return m_groupHost.get();
}

QWidget* TfrmOrvane::openGroupWindow(int groupIndex)
{
    auto* window = new TfrmGroup;
    window->AppFolder = Game.AppFolder;
    window->RuleSystem = Game.RuleSystem;
    window->GroupIndex = groupIndex;
    window->Host = groupHost();
    // The window is placed at the group window's designed left edge on the top row, not at the
    // frame's corner.
    addChild(window, QPoint(TfrmGroup::DesignedLeft, 0));
    window->PreMDI();
    return window;
}
