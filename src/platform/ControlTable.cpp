#include "platform/ControlTable.h"

#include "platform/ClickRegion.h"
#include "platform/FontMap.h"
#include "platform/LineWidget.h"
#include "platform/ShapeWidget.h"
#include "platform/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace platform {

namespace {

QLabel *makeLabel(QWidget *parent, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QWidget *newControl(QWidget *parent, const ControlSpec &spec, const QString &text)
{
    switch (spec.kind) {
    case ControlKind::Label:
        return makeLabel(parent, text);
    case ControlKind::TextBox:
        return new QLineEdit(text, parent);
    case ControlKind::MultiLineTextBox:
        return new QPlainTextEdit(text, parent);
    case ControlKind::Button: {
        auto *button = new QPushButton(text, parent);
        // Enter presses the button that has the focus, as a command button does. Windows here are
        // no dialogs, so no button becomes the window's default: Enter means nothing window-wide.
        button->setAutoDefault(true);
        return button;
    }
    case ControlKind::CheckBox:
        return new QCheckBox(text, parent);
    case ControlKind::OptionButton:
        return new QRadioButton(text, parent);
    case ControlKind::Frame:
        return new QGroupBox(text, parent);
    case ControlKind::ComboBox: {
        auto *combo = new QComboBox(parent);
        combo->setEditable(false);
        return combo;
    }
    case ControlKind::PictureBox: {
        auto *picture = new QLabel(parent);
        picture->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return picture;
    }
    case ControlKind::Image: {
        auto *image = new QLabel(parent);
        image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return image;
    }
    case ControlKind::Shape:
        return new ShapeWidget(parent);
    case ControlKind::Line:
        return new LineWidget(parent);
    case ControlKind::ClickRegion:
        return new ClickRegion(parent);
    }
    return new QWidget(parent);
}

} // namespace

QWidget *makeControl(QWidget *parent, const ControlSpec &spec)
{
    const QString text = QString::fromUtf8(spec.text ? spec.text : "");
    QWidget *control = newControl(parent, spec, text);
    control->setObjectName(QString::fromUtf8(spec.name));
    if (spec.kind == ControlKind::Line) {
        static_cast<LineWidget *>(control)->setEndsTwips(spec.left, spec.top, spec.width, spec.height);
    } else {
        control->setGeometry(rectFromTwips(spec.left, spec.top, spec.width, spec.height));
    }
    if (spec.font.face)
        control->setFont(FontMap::font(QString::fromUtf8(spec.font.face), spec.font.points, spec.font.bold,
                                       spec.font.italic));
    control->show();
    return control;
}

void ControlSet::build(QWidget *client, const std::vector<ControlSpec> &table)
{
    for (const ControlSpec &spec : table) {
        QWidget *parent = spec.container ? widget(QString::fromUtf8(spec.container)) : client;
        m_controls.insert(QString::fromUtf8(spec.name), makeControl(parent, spec));
    }
}

QWidget *ControlSet::widget(const QString &name) const
{
    QWidget *control = m_controls.value(name);
    Q_ASSERT_X(control, "ControlSet::widget", qPrintable(name));
    return control;
}

} // namespace platform
