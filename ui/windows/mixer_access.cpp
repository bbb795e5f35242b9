#include "mixer_access.h"

#include "mixer_window.h"

namespace orvex {

MixerAccess::MixerAccess(QWidget* owner)
    : QObject(owner), owner_(owner)
{
}

MixerWindow& MixerAccess::window()
{
    if (!window_) {
        auto* created = new MixerWindow(owner_);
        window_ = created;
        if (start_)
            created->setFigures(start_->conversionLoss, start_->rfIsolation, start_->loIsolation);
        // Forgotten as soon as it closes, though it is deleted a moment
        // later: a read straight after closing must find the start texts.
        connect(created, &MixerWindow::closed, this, [this, created] {
            if (window_ == created)
                window_ = nullptr;
        });
        emit this->created(created);
    }
    return *window_;
}

void MixerAccess::show()
{
    MixerWindow& mixer = window();
    mixer.show();
    mixer.setWindowState(mixer.windowState() & ~Qt::WindowMinimized);
    mixer.raise();
    mixer.activateWindow();
}

void MixerAccess::close()
{
    if (window_)
        window_->close();
}

void MixerAccess::startWith(const MixerFigures& figures)
{
    keepAsStart(figures);
    window().setFigures(figures.conversionLoss, figures.rfIsolation, figures.loIsolation);
}

} // namespace orvex
