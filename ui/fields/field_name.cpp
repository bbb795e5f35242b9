/*
 * Builds a field's name from what stands around it. The caption is the direct-child ClickableLabel
 * of the field's parent that has the same top edge and lies to its left. The place is the group
 * box title, or else the window title.
 */
#include "field_name.h"

#include "clickable_label.h"

#include <QGroupBox>
#include <QWidget>

namespace orvex {

namespace {

// The caption on the field's row, to its left.
QString captionOf(const QWidget& field)
{
    const QWidget* place = field.parentWidget();
    if (!place)
        return {};
    for (const ClickableLabel* caption : place->findChildren<ClickableLabel*>(Qt::FindDirectChildrenOnly))
        if (caption->geometry().top() == field.geometry().top() && caption->geometry().left() < field.geometry().left())
            return caption->text();
    // With no caption on the row, the field's object name is used.
    return field.objectName();
}

QString placeOf(const QWidget& field)
{
    if (const auto* frame = qobject_cast<const QGroupBox*>(field.parentWidget()))
        return frame->title();
    return field.window()->windowTitle();
}

} // namespace

std::string fieldName(const QWidget& field)
{
    return (captionOf(field) + " in " + placeOf(field)).toStdString();
}

} // namespace orvex
