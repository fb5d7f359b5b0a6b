// The message boxes of a start-up that keeps a splash up.
#include "app/SplashAsideBoxes.h"

#include "app/frmSplash.h"

SplashAsideBoxes::SplashAsideBoxes(MessageBoxes& boxes, const std::unique_ptr<frmSplash>& splash)
    : boxes_(boxes)
    , splash_(splash)
{
}

MsgAnswer SplashAsideBoxes::present(const MessageBoxRequest& request)
{
    if (splash_)
        splash_->hide();
    boxes_.setDialogColors(request.colors);
    return boxes_.msgBox(request.text, request.buttons, request.icon, request.title, request.defaultButton);
}
