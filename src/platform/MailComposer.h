// Opens a new message with a file attached in the user's mail application,
// found the desktop's way (the default handler of mailto: links), in the form
// that application accepts: mailto: links cannot carry attachments.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

namespace zyv {

// A new message; the recipient stays empty for the user to type.
struct MailDraft
{
    QString subject;
    QString body;
    QString attachment; // an absolute path
};

// How the message is handed to the mail application.
enum class MailForm
{
    Thunderbird, // <program> -compose "subject='…',body='…',attachment='file:///…'"
    Evolution,   // <program> "mailto:?subject=…&body=…&attach=file:///…"
    XdgEmail,    // xdg-email --subject … --body … --attach …
};

// The form for the desktop-file id of the default mail application (empty when
// none is set).
MailForm mailFormFor(const QString &desktopId);

// The program name of a form, where no desktop file says otherwise.
QString mailProgramOf(MailForm form);

// The words of a desktop file's Exec= value, quotes undone, with the field codes
// (%u, %U, %f, …) and a sandbox's own file markers (@@u, @@) left out: the command
// to which a form's arguments are added.
QStringList desktopExecCommand(const QString &exec);

// The arguments the form adds after the program.
QStringList mailArguments(MailForm form, const MailDraft &draft);

class MailComposer
{
public:
    virtual ~MailComposer() = default;
    using Done = std::function<void(bool attached)>;
    // Hands the draft over; done says, later, whether a mail application took it
    // with its attachment. done is not called once context is gone.
    virtual void compose(const MailDraft &draft, QObject *context, Done done) = 0;
};

class QtMailComposer : public MailComposer
{
public:
    void compose(const MailDraft &draft, QObject *context, Done done) override;
};

} // namespace zyv
