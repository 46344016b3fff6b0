#pragma once

#include <QHash>
#include <QString>
#include <QWidget>

#include <vector>

namespace platform {

enum class ControlKind {
    Label,            // QLabel, word-wrapped, text at the top left
    TextBox,          // QLineEdit
    MultiLineTextBox, // QPlainTextEdit
    Button,           // QPushButton
    CheckBox,         // QCheckBox
    OptionButton,     // QRadioButton
    Frame,            // QGroupBox: its title is the text; controls may stand in it
    ComboBox,         // QComboBox, a drop-down list
    PictureBox,       // QLabel holding a picture, with a border
    Image,            // QLabel holding a picture, no border
    Shape,            // ShapeWidget, a rectangle until told otherwise
    Line,             // LineWidget: left, top, width, height are x1, y1, x2, y2
    ClickRegion,      // transparent QLabel that takes clicks
};

struct FontSpec
{
    const char *face = nullptr; // null: the windows' default font
    double points = 9;
    bool bold = false;
    bool italic = false;
};

// One row of a window's control table: name, kind, place and size in twips, text and font.
// `container` names a frame or picture box of the same table that holds the control; its place
// is then measured from the container's top left.
struct ControlSpec
{
    const char *name;
    ControlKind kind;
    int left;
    int top;
    int width;
    int height;
    const char *text = "";
    FontSpec font = {};
    const char *container = nullptr;
};

// The controls of a window, made from its table and found by name.
class ControlSet
{
public:
    void build(QWidget *client, const std::vector<ControlSpec> &table);
    QWidget *widget(const QString &name) const;
    template <typename T>
    T *get(const QString &name) const
    {
        return static_cast<T *>(widget(name));
    }
    bool contains(const QString &name) const { return m_controls.contains(name); }

private:
    QHash<QString, QWidget *> m_controls;
};

// Makes one control from its row, on the given parent.
QWidget *makeControl(QWidget *parent, const ControlSpec &spec);

} // namespace platform
