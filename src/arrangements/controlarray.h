#pragma once
// Control arrays of the windows: every element of an array carries the
// array's name as its object name and its index in the property "Index", so
// that code of another window can reach an element by name and index (the
// load input dialog reaches LabKoordinaten(0) of its master window this way).
#include <QObject>
#include <QString>
#include <QVariant>

inline constexpr const char* kIndexProperty = "Index";
// The free text that a control carries for the program.
inline constexpr const char* kTagProperty = "Tag";

inline void setArrayElement(QObject* element, const QString& name, int index)
{
    element->setObjectName(name);
    element->setProperty(kIndexProperty, index);
}

// Element `index` of the control array `name` below `parent`; nullptr when missing.
template <class T>
T* arrayElement(const QObject* parent, const QString& name, int index)
{
    if (!parent)
        return nullptr;
    for (T* element : parent->findChildren<T*>(name)) {
        const QVariant v = element->property(kIndexProperty);
        if (v.isValid() && v.toInt() == index)
            return element;
    }
    return nullptr;
}
