// The message boxes of a start-up that keeps a splash up: the splash steps aside before each box,
// which would otherwise open under it.
#pragma once

#include "platform/ui/MessageBoxes.h"

#include <memory>

class frmSplash;

class SplashAsideBoxes : public MessageBoxes {
public:
    // Puts each box through `boxes`; `splash` is hidden first while it holds one.
    SplashAsideBoxes(MessageBoxes& boxes, const std::unique_ptr<frmSplash>& splash);

protected:
    MsgAnswer present(const MessageBoxRequest& request) override;

private:
    MessageBoxes& boxes_;
    const std::unique_ptr<frmSplash>& splash_;
};
