#pragma once

#include "platform/PaintedPicture.h"
#include "platform/ShapeWidget.h"

#include <QColor>
#include <QHash>
#include <QString>
#include <QWidget>

#include <functional>
#include <map>
#include <stdexcept>
#include <vector>

namespace platform {

enum class ControlKind {
    Label,            // QLabel, word-wrapped, text at the top left
    TextBox,          // QLineEdit
    MultiLineTextBox, // QPlainTextEdit
    Button,           // QPushButton
    CheckBox,         // QCheckBox
    OptionButton,     // QRadioButton
    Frame,            // FrameBox (a QGroupBox): its caption is the text; controls may stand in it
    ComboBox,         // QComboBox, a drop-down list; editable when its look says so
    PictureBox,       // PaintedPicture with a sunken border
    Image,            // PaintedPicture, no border
    Shape,            // ShapeWidget, a rectangle until its look says otherwise
    Line,             // LineWidget: left, top, width, height are x1, y1, x2, y2
    ClickRegion,      // transparent QLabel that takes clicks; opaque when given a back colour
    DataControl,      // DataControl: the records of a database, on a connection of its own
};

// Labels centred with Center stand in the middle of their box both ways; CenterTop centres them
// across and keeps them at the top, as a line of running text.
enum class Align { Default, Left, Center, Right, CenterTop };

// The font a control asks for, by the name the windows use; FontMap finds the installed family.
struct FontLook
{
    const char *face = nullptr; // null: the windows' default font
    double points = 9;
    bool bold = false;
    bool italic = false;
};

// Everything a control shows besides its place, text and font. Invalid colours keep the
// control's own colours.
struct Look
{
    QColor foreColor = {};
    QColor backColor = {};
    bool transparent = false;    // no background of its own: what lies under it shows through
    Align align = Align::Default;
    bool border = false;         // a sunken single border (labels)
    bool lineBorder = false;     // a plain single line around the control (labels), flat beside `border`
    bool visible = true;
    bool enabled = true;
    int maxLength = 0;           // text boxes: the most characters a box takes; 0 = no limit
    bool wordWrap = true;        // labels
    bool editable = false;       // combo boxes: the text may be typed as well as chosen
    std::vector<const char *> items = {}; // combo boxes: the list, in order
    ShapeWidget::Kind shape = ShapeWidget::Kind::Rectangle;
    QColor fill = {};            // shapes: invalid = not filled
    QColor outline = QColor(0, 0, 0); // shapes and lines
    int outlineWidth = 1;        // in pixels; 0 = no outline
    PaintedPicture::Painter picture = {}; // picture boxes and images: drawn at the box's size
};

// One row of a window's control table: name, kind, place and size in twips, text, font and look.
// `container` names a frame or picture box of the same table that holds the control; its place
// is then measured from the container's top left. Members of an indexed group are rows named
// "name(index)"; a row made from data owns the name it was given (indexedName).
struct ControlRow
{
    QString name;
    ControlKind kind;
    int left;
    int top;
    int width;
    int height;
    const char *text = "";
    FontLook font = {};
    const char *container = nullptr;
    Look look = {};
};

// A control name that the window does not have, or a control of another kind than asked for:
// a fault in the program, reported at once with the name.
class MissingControl : public std::logic_error
{
public:
    explicit MissingControl(const QString &what);
};

// The controls of a window, made from its table and found by name.
class ControlSet
{
public:
    void build(QWidget *client, const std::vector<ControlRow> &table);
    QWidget *widget(const QString &name) const;
    template <typename T>
    T *get(const QString &name) const
    {
        T *control = qobject_cast<T *>(widget(name));
        if (!control)
            throw MissingControl(name + QStringLiteral(" is no ") + QString::fromLatin1(T::staticMetaObject.className()));
        return control;
    }
    bool contains(const QString &name) const { return m_controls.contains(name); }

    // The members of an indexed group, "name(0)", "name(1)" ..., in index order. Indexes may
    // start above 0 (Protext1(1) ...); the first index found is returned in `firstIndex`.
    std::vector<QWidget *> group(const QString &name, int *firstIndex = nullptr) const;
    // One click handler for every member of a group (buttons and click regions); it receives
    // the member's index.
    void onGroupClick(const QString &name, QObject *context, std::function<void(int)> handler) const;

private:
    std::map<int, QWidget *> members(const QString &name) const;

    QHash<QString, QWidget *> m_controls;
};

// Makes one control from its row, on the given parent.
QWidget *makeControl(QWidget *parent, const ControlRow &row);

// The name of member `index` of an indexed group: "ans(3)".
QString indexedName(const QString &group, int index);

} // namespace platform
