/*
 * Turns the rows of a window's control table into Qt widgets and finds them again by name.
 * makeControl picks the widget class from the row's kind, places it from twips, sets its font and
 * then applies its look. ControlSet::build does this row by row and keeps each widget under its
 * name. Indexed groups are read back by parsing names of the form name(index), sorted by index.
 * Click handlers for a group are wired through guarded, so a failing handler is shown instead of
 * escaping the event loop. Unknown names and controls of the wrong kind raise MissingControl.
 */
#include "platform/ControlTable.h"

#include "platform/ClickRegion.h"
#include "platform/ControlStyle.h"
#include "platform/DataControl.h"
#include "platform/EventGuard.h"
#include "platform/FontMap.h"
#include "platform/FrameBox.h"
#include "platform/LineWidget.h"
#include "platform/PaintedPicture.h"
#include "platform/RunningText.h"
#include "platform/Twips.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

#include <map>

namespace platform {

MissingControl::MissingControl(const QString &what)
    : std::logic_error(("no such control: " + what).toStdString())
{
}

namespace {

QLabel *makeLabel(QWidget *parent, const QString &text)
{
    // Plain text, so a caption holding markup-like characters is shown exactly as typed.
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QComboBox *makeCombo(QWidget *parent, const Look &look)
{
    auto *combo = new QComboBox(parent);
    combo->setEditable(look.editable);
    // Enter in an editable box takes the typed text as it is: the list stays as loaded.
    combo->setInsertPolicy(QComboBox::NoInsert);
    // What is typed stays as typed: no list item is completed from its first letters, since
    // the typed text is the answer that is marked ("サ" is not "サ・シ").
    if (look.editable)
        combo->setCompleter(nullptr);
    // Items are UTF-8 literals, added in the table's order.
    for (const char *item : look.items)
        combo->addItem(QString::fromUtf8(item));
    // Adding the first item makes it current, so the choice is cleared: an editable box gets empty
    // edit text and a fixed box gets index -1, no selection.
    if (look.editable)
        combo->setEditText(QString());
    else
        combo->setCurrentIndex(-1);
    return combo;
}

// One widget class for each kind; the plain QWidget after the switch is reached only by a value
// outside the enumerators.
QWidget *newControl(QWidget *parent, const ControlRow &row, const QString &text)
{
    switch (row.kind) {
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
        return new FrameBox(text, parent);
    case ControlKind::ComboBox:
        return makeCombo(parent, row.look);
    // A picture box and an image differ only in the border.
    case ControlKind::PictureBox: {
        auto *picture = new PaintedPicture(parent);
        picture->setBordered(true);
        return picture;
    }
    case ControlKind::Image:
        return new PaintedPicture(parent);
    case ControlKind::Shape:
        return new ShapeWidget(parent);
    case ControlKind::Line:
        return new LineWidget(parent);
    case ControlKind::ClickRegion:
        return new ClickRegion(parent);
    case ControlKind::DataControl:
        return new DataControl(parent);
    }
    return new QWidget(parent);
}

// Default gives no horizontal flag, but applyAlignment returns before calling this in that case.
Qt::Alignment horizontal(Align align)
{
    switch (align) {
    case Align::Left:
        return Qt::AlignLeft;
    case Align::Center:
    case Align::CenterTop:
        return Qt::AlignHCenter;
    case Align::Right:
        return Qt::AlignRight;
    case Align::Default:
        break;
    }
    return {};
}

void applyAlignment(QWidget *control, Align align)
{
    if (align == Align::Default)
        return;
    if (auto *label = qobject_cast<QLabel *>(control)) {
        // Centred labels are centred both ways, as a caption in its box; others keep to the top.
        const Qt::Alignment vertical = align == Align::Center ? Qt::AlignVCenter : Qt::AlignTop;
        label->setAlignment(horizontal(align) | vertical);
    } else if (auto *box = qobject_cast<QLineEdit *>(control)) {
        // Text boxes are always centred vertically; only the horizontal part comes from the look.
        box->setAlignment(horizontal(align) | Qt::AlignVCenter);
    }
}

// Drawing for shapes, lines and pictures is set first, then colours, alignment, borders, wrapping
// and length, and the enabled state last.
void applyLook(QWidget *control, const ControlRow &row)
{
    const Look &look = row.look;
    if (auto *shape = qobject_cast<ShapeWidget *>(control)) {
        shape->setKind(look.shape);
        shape->setFill(look.fill);
        shape->setBorder(look.outline, look.outlineWidth);
    } else if (auto *line = qobject_cast<LineWidget *>(control)) {
        line->setPen(look.outline, look.outlineWidth);
    } else if (auto *picture = qobject_cast<PaintedPicture *>(control); picture && look.picture) {
        picture->setPainter(look.picture);
    }
    if (look.foreColor.isValid())
        setForeColor(control, look.foreColor);
    // A valid back colour makes the control opaque, so transparent counts only when no back colour
    // is given.
    if (look.backColor.isValid())
        setBackColor(control, look.backColor);
    else if (look.transparent)
        setTransparent(control);
    applyAlignment(control, look.align);
    if (auto *label = qobject_cast<QLabel *>(control)) {
        if (look.border || look.lineBorder) {
            // When both flags are set, lineBorder wins with a flat box line; border alone gives a
            // sunken panel.
            label->setFrameStyle(look.lineBorder ? QFrame::Box | QFrame::Plain : QFrame::Panel | QFrame::Sunken);
            label->setLineWidth(1);
        }
        // Set again from the look, so it overrides the wrapping set by makeLabel or by
        // ClickRegion's constructor.
        label->setWordWrap(look.wordWrap);
        // Japanese text wraps between phrases, never inside a word.
        if (row.kind == ControlKind::Label && look.wordWrap)
            showAsWrappedText(label);
    }
    if (auto *box = qobject_cast<QLineEdit *>(control); box && look.maxLength > 0)
        box->setMaxLength(look.maxLength);
    control->setEnabled(look.enabled);
}

} // namespace

// Example: group "ans" with index 3 gives "ans(3)", the form that members parses back.
QString indexedName(const QString &group, int index)
{
    return group + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}

QWidget *makeControl(QWidget *parent, const ControlRow &row)
{
    // A null text pointer is read as empty text.
    const QString text = QString::fromUtf8(row.text ? row.text : "");
    QWidget *control = newControl(parent, row, text);
    control->setObjectName(row.name);
    // A line's four numbers are its end points, not a rectangle, so it is placed by setEndsTwips;
    // every other kind gets its geometry from rectFromTwips.
    if (row.kind == ControlKind::Line) {
        static_cast<LineWidget *>(control)->setEndsTwips(row.left, row.top, row.width, row.height);
    } else {
        control->setGeometry(rectFromTwips(row.left, row.top, row.width, row.height));
    }
    // Without a face the control keeps the font it inherits from its parent.
    if (row.font.face)
        control->setFont(FontMap::font(QString::fromUtf8(row.font.face), row.font.points, row.font.bold,
                                       row.font.italic));
    applyLook(control, row);
    // Visibility is set last, after geometry, font and look.
    control->setVisible(row.look.visible);
    return control;
}

// Rows are made in table order, so a container row must come before the rows it holds: widget()
// throws MissingControl for a container not yet built. A duplicate name replaces the earlier hash
// entry, while the earlier widget stays a child of its parent.
void ControlSet::build(QWidget *client, const std::vector<ControlRow> &table)
{
    for (const ControlRow &row : table) {
        QWidget *parent = row.container ? widget(QString::fromUtf8(row.container)) : client;
        m_controls.insert(row.name, makeControl(parent, row));
    }
}

QWidget *ControlSet::widget(const QString &name) const
{
    // value() gives null for an unknown name, which becomes MissingControl.
    QWidget *control = m_controls.value(name);
    if (!control)
        throw MissingControl(name);
    return control;
}

std::map<int, QWidget *> ControlSet::members(const QString &name) const
{
    // The greedy prefix takes everything before the last bracketed number: "a(b)(2)" gives prefix
    // "a(b)" and index 2.
    static const QRegularExpression member(QStringLiteral("^(.+)\\((\\d+)\\)$"));
    std::map<int, QWidget *> members;
    for (auto it = m_controls.cbegin(); it != m_controls.cend(); ++it) {
        const QRegularExpressionMatch match = member.match(it.key());
        // Only an exact prefix match counts, and the map keeps members sorted by index. If two
        // names give the same index ("ans(3)", "ans(03)"), emplace keeps the first one met.
        if (match.hasMatch() && match.captured(1) == name)
            members.emplace(match.captured(2).toInt(), it.value());
    }
    // An empty group is reported as its member 0.
    if (members.empty())
        throw MissingControl(indexedName(name, 0));
    return members;
}

std::vector<QWidget *> ControlSet::group(const QString &name, int *firstIndex) const
{
    const std::map<int, QWidget *> members = this->members(name);
    // members() never returns an empty map, so begin() is valid here.
    if (firstIndex)
        *firstIndex = members.begin()->first;
    std::vector<QWidget *> ordered;
    for (const auto &[index, control] : members)
        ordered.push_back(control);
    return ordered;
}

void ControlSet::onGroupClick(const QString &name, QObject *context, std::function<void(int)> handler) const
{
    for (const auto &[index, member] : members(name)) {
        // The init-capture copies the index, since structured bindings cannot be captured directly
        // before C++20. The handler runs inside runGuarded, so a failure it throws is shown and
        // the window stays usable.
        auto click = guarded([handler, index = index] { handler(index); });
        // Each connection ends when context is destroyed. Members are tried as buttons, then click
        // regions, then pictures; anything else throws, after the earlier members are already
        // connected.
        if (auto *button = qobject_cast<QAbstractButton *>(member))
            QObject::connect(button, &QAbstractButton::clicked, context, click);
        else if (auto *region = qobject_cast<ClickRegion *>(member))
            QObject::connect(region, &ClickRegion::clicked, context, click);
        else if (auto *picture = qobject_cast<PaintedPicture *>(member))
            QObject::connect(picture, &PaintedPicture::clicked, context, click);
        else
            throw MissingControl(indexedName(name, index) + QStringLiteral(" takes no clicks"));
    }
}

} // namespace platform
