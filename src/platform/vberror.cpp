#include "platform/vberror.h"

namespace platform {

VbError::VbError(int number, QString description)
    : m_number(number)
    , m_description(std::move(description))
    , m_what(m_description.toStdString())
{
}

VbError VbError::overflow() { return {6, QStringLiteral("Overflow")}; }
VbError VbError::subscriptOutOfRange() { return {9, QStringLiteral("Subscript out of range")}; }
VbError VbError::divisionByZero() { return {11, QStringLiteral("Division by zero")}; }
VbError VbError::typeMismatch() { return {13, QStringLiteral("Type mismatch")}; }
VbError VbError::fileNotFound(const QString& path)
{
    return {53, QStringLiteral("File not found: %1").arg(path)};
}
VbError VbError::pathNotFound(const QString& path)
{
    return {76, QStringLiteral("Path not found: %1").arg(path)};
}
VbError VbError::invalidPicture(const QString& path)
{
    return {481, QStringLiteral("Invalid picture: %1").arg(path)};
}
VbError VbError::resourceNotFound(int id)
{
    return {326, QStringLiteral("Resource with identifier '%1' not found").arg(id)};
}
QString errorText(const std::exception& e)
{
    if (const auto* vb = dynamic_cast<const VbError*>(&e))
        return vb->description();
    return QString::fromLocal8Bit(e.what());
}

namespace {
int g_errNumber = 0;
}

int errNumber() { return g_errNumber; }
void setErrNumber(int number) { g_errNumber = number; }

VbError VbError::cancel() { return {kCancelError, QStringLiteral("Cancel was selected.")}; }

} // namespace platform
