/*
 * Opens the user's mail application with a draft and its attachment and reports whether that
 * worked. compose asks xdg-mime for the default mailto handler; start then picks the argument form
 * from the handler's id, takes the command from its desktop file and turns to xdg-email when that
 * program is not found. A failed start, the process's exit or a timer gives the report, and a
 * shared flag lets only the first one through, provided the context still lives.
 */
#include "platform/MailComposer.h"

#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

namespace zyv {

namespace {

// A mail application still running this long after its start has taken the
// message (a first start stays up; a running one hands over and leaves).
constexpr int kTakenMs = 2000;
// The longest wait for xdg-mime; after it the message goes on as if there were no default handler.
constexpr int kQueryMs = 3000;

QString fileUrlOf(const QString &path)
{
    // Quotes and commas encoded too, so that the value cannot end early.
    return u"file://"_s + QString::fromLatin1(QUrl::toPercentEncoding(path, "/"));
}

// For a value in a mailto query: "A & B" becomes "A%20%26%20B", so the ampersand does not begin a
// new field.
QString encoded(const QString &text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

// A value inside Thunderbird's single quotes, which have no escape of their own.
QString quotedValue(QString text)
{
    text.replace(u'\'', u'\u2019');
    return u'\'' + text + u'\'';
}

// Undoes the string escapes of a desktop file's value.
QString unescapeValue(const QString &value)
{
    QString out;
    for (qsizetype k = 0; k < value.size(); ++k) {
        const QChar c = value.at(k);
        // A lone backslash at the end has nothing to escape and is kept.
        if (c != u'\\' || k + 1 == value.size()) {
            out += c;
            continue;
        }
        const QChar next = value.at(++k);
        switch (next.unicode()) {
        case 's':
            out += u' ';
            break;
        case 'n':
            out += u'\n';
            break;
        case 't':
            out += u'\t';
            break;
        case 'r':
            out += u'\r';
            break;
        default:
            // Other pairs keep their backslash, so an escaped quote reaches desktopExecCommand
            // intact and is resolved there inside the double quotes.
            out += u'\\' + QString(next);
            break;
        }
    }
    return out;
}

// The field codes of one word dropped ("%%" is a percent sign).
QString withoutFieldCodes(const QString &word)
{
    // "%u" becomes empty, "--url=%u" becomes "--url=" and "5%%" becomes "5%"; a single percent
    // sign at the end stays.
    QString out;
    for (qsizetype k = 0; k < word.size(); ++k) {
        if (word.at(k) == u'%' && k + 1 < word.size()) {
            if (word.at(++k) == u'%')
                out += u'%';
            continue;
        }
        out += word.at(k);
    }
    return out;
}

QString desktopFileOf(const QString &id)
{
    QString path = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, id);
    // An id can stand for a file in a subfolder, with a dash for the slash. Only the first dash is
    // tried: a-b-c.desktop is looked up as a/b-c.desktop.
    if (path.isEmpty() && id.contains(u'-')) {
        QString nested = id;
        nested[nested.indexOf(u'-')] = u'/';
        path = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, nested);
    }
    return path;
}

QString execOf(const QString &desktopFile)
{
    QFile file(desktopFile);
    if (desktopFile.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    bool inEntry = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        // Other groups, such as those of extra actions, can have an Exec of their own, so lines
        // count only inside the main group.
        if (line.startsWith(u'['))
            inEntry = line == u"[Desktop Entry]"_s;
        else if (inEntry && line.startsWith(u"Exec"_s)) {
            // The key is compared whole, because the prefix test also lets longer keys through;
            // spaces around the equals sign are allowed.
            const qsizetype eq = line.indexOf(u'=');
            if (eq > 0 && line.left(eq).trimmed() == u"Exec"_s)
                return line.mid(eq + 1).trimmed();
        }
    }
    return {};
}

// Asks for the desktop-file id of the default mail application, off the
// user-interface thread's way: answer gets it, empty for none.
void queryMailHandler(std::function<void(const QString &)> answer)
{
    const QString tool = QStandardPaths::findExecutable(u"xdg-mime"_s);
    if (tool.isEmpty()) {
        // Answered before this function returns, unlike the path through the process.
        answer({});
        return;
    }
    auto *query = new QProcess;
    query->setStandardErrorFile(QProcess::nullDevice());
    auto answered = std::make_shared<bool>(false);
    const auto once = [answered, answer](const QString &id) {
        if (!std::exchange(*answered, true))
            answer(id);
    };
    QObject::connect(query, &QProcess::errorOccurred, query,
                     [query, once](QProcess::ProcessError error) {
                         // Other errors, such as a crash, are followed by finished, which answers
                         // and cleans up. A process that failed to start sends no finished, so
                         // both are done here.
                         if (error != QProcess::FailedToStart)
                             return;
                         once({});
                         query->deleteLater();
                     });
    QObject::connect(query, &QProcess::finished, query,
                     [query, once](int code, QProcess::ExitStatus status) {
                         const bool ok = status == QProcess::NormalExit && code == 0;
                         once(ok ? QString::fromUtf8(query->readAllStandardOutput())
                                       .trimmed()
                                       .section(u'\n', 0, 0)
                                 : QString());
                         query->deleteLater();
                     });
    // A query that hangs counts as none.
    QTimer::singleShot(kQueryMs, query, [query, once] {
        // The empty answer goes first; the finished signal that the kill brings about then finds
        // the flag set and only deletes the process.
        once({});
        query->kill();
    });
    query->start(tool, {u"query"_s, u"default"_s, u"x-scheme-handler/mailto"_s});
}

QString executableOf(const QString &program)
{
    return QStandardPaths::findExecutable(program);
}

} // namespace

// Looks for a part of the id in any letter case, so prefixes and suffixes do not matter. An empty
// or unknown id gives XdgEmail.
MailForm mailFormFor(const QString &desktopId)
{
    const QString id = desktopId.toLower();
    if (id.contains(u"thunderbird"_s) || id.contains(u"icedove"_s))
        return MailForm::Thunderbird;
    if (id.contains(u"evolution"_s))
        return MailForm::Evolution;
    return MailForm::XdgEmail;
}

QString mailProgramOf(MailForm form)
{
    switch (form) {
    case MailForm::Thunderbird:
        return u"thunderbird"_s;
    case MailForm::Evolution:
        return u"evolution"_s;
    case MailForm::XdgEmail:
        break;
    }
    return u"xdg-email"_s;
}

// Splits an Exec value into program and arguments without a shell. From "/opt/my app/mail" -x %u,
// with the path in double quotes, come the words /opt/my app/mail, -x and %u; the last is empty
// without its field code and is dropped. The result is empty when no word remains.
QStringList desktopExecCommand(const QString &exec)
{
    const QString value = unescapeValue(exec);
    QStringList words;
    QString word;
    bool inWord = false;
    bool quoted = false;
    for (qsizetype k = 0; k < value.size(); ++k) {
        const QChar c = value.at(k);
        if (quoted) {
            if (c == u'"')
                quoted = false;
            else if (c == u'\\' && k + 1 < value.size())
                word += value.at(++k);
            else
                word += c;
        } else if (c == u'"') {
            // A quote may open in the middle of a word: a"b c"d is the one word ab cd.
            quoted = inWord = true;
        } else if (c.isSpace()) {
            if (inWord)
                words.append(std::exchange(word, {}));
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord)
        words.append(word);
    QStringList command;
    for (const QString &w : std::as_const(words)) {
        // Marks that enclose file or URL codes in Flatpak command lines; with the codes dropped
        // they would enclose nothing.
        if (w == u"@@"_s || w == u"@@u"_s)
            continue;
        const QString kept = withoutFieldCodes(w);
        if (!kept.isEmpty())
            command.append(kept);
    }
    return command;
}

QStringList mailArguments(MailForm form, const MailDraft &draft)
{
    switch (form) {
    case MailForm::Thunderbird:
        // Everything after -compose is a single argument whose fields are parted by commas, hence
        // the quoting of each value.
        return {u"-compose"_s, u"subject="_s + quotedValue(draft.subject) + u",body="_s +
                                   quotedValue(draft.body) + u",attachment="_s +
                                   quotedValue(fileUrlOf(draft.attachment))};
    // A space in the path is %20 in the file URL and %2520 here, so decoding the query once gives
    // back a valid URL.
    case MailForm::Evolution:
        // The file's URL is itself a query value here: encoded once more.
        return {u"mailto:?subject="_s + encoded(draft.subject) + u"&body="_s + encoded(draft.body) +
                u"&attach="_s +
                QString::fromLatin1(QUrl::toPercentEncoding(fileUrlOf(draft.attachment), ":/"))};
    case MailForm::XdgEmail:
        break;
    }
    // Each value is an argument of its own and no shell is involved, so nothing is quoted or
    // encoded, and the attachment is a plain path.
    return {u"--subject"_s, draft.subject, u"--body"_s,
            draft.body,     u"--attach"_s, draft.attachment};
}

namespace {
void start(const QString &id, const MailDraft &draft, const std::function<void(bool)> &report);
} // namespace

// done runs at most once. It may run before compose returns, when neither xdg-mime nor a mail
// program is found.
void QtMailComposer::compose(const MailDraft &draft, QObject *context, Done done)
{
    auto reported = std::make_shared<bool>(false);
    const auto report = [reported, context = QPointer<QObject>(context),
                         done = std::move(done)](bool attached) {
        if (std::exchange(*reported, true) || !context)
            return;
        done(attached);
    };

    // The draft is copied into the callback, since the answer can come after the caller's own
    // draft is gone.
    queryMailHandler([draft, report](const QString &id) { start(id, draft, report); });
}

namespace {

void start(const QString &id, const MailDraft &draft, const std::function<void(bool)> &report)
{
    MailForm form = mailFormFor(id);
    QStringList command;
    if (form != MailForm::XdgEmail) {
        command = desktopExecCommand(execOf(desktopFileOf(id)));
        // Without a usable Exec line the form's usual program name is tried.
        if (command.isEmpty())
            command = {mailProgramOf(form)};
        // The form changes together with the command, because mailArguments below chooses the
        // argument style by it.
        if (executableOf(command.first()).isEmpty())
            form = MailForm::XdgEmail;
    }
    if (form == MailForm::XdgEmail)
        command = {mailProgramOf(form)};
    const QString program = executableOf(command.first());
    if (program.isEmpty()) {
        report(false);
        return;
    }

    // Not parented: the mail application outlives the window that started it.
    auto *process = new QProcess;
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, report](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart)
                             return;
                         report(false);
                         process->deleteLater();
                     });
    QObject::connect(process, &QProcess::finished, process,
                     [process, report](int code, QProcess::ExitStatus status) {
                         // An exit before the timer decides the report by its code; after it, the
                         // report is ignored and just the process object is cleaned up.
                         report(status == QProcess::NormalExit && code == 0);
                         process->deleteLater();
                     });
    // Tied to the process object, so the timer does nothing once that has been deleted.
    QTimer::singleShot(kTakenMs, process, [report] { report(true); });
    // The command's own arguments stay ahead of the draft's: for the command "wrapper run mail",
    // the program is wrapper and "run mail" comes before the message.
    process->start(program, command.mid(1) + mailArguments(form, draft));
}

} // namespace

} // namespace zyv
