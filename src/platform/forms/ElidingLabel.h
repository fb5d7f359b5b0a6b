// A one-line label for a name its place may be too narrow for: a text wider than the label is
// shown cut with an ellipsis, and the whole text is its tooltip. Shown again as the label's width
// or font changes.
#pragma once

#include <QLabel>

class ElidingLabel : public QLabel {
public:
    explicit ElidingLabel(QWidget* parent);

    void setWholeText(const QString& text);
    const QString& wholeText() const { return whole_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void showFitted();

    QString whole_;
};
