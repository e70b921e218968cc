// A platform theme for the tests that answers one question only, the
// keyboard scheme, as Windows, macOS, KDE or GNOME would (VIEWER_KEY_SCHEME:
// windows, mac, kde, gnome): the program's keys are checked under each
// platform's bindings on this machine. Everything else is the base theme's.

#include <qpa/qplatformtheme.h>
#include <qpa/qplatformthemeplugin.h>

#include <QByteArray>
#include <QVariant>

namespace {

class SchemeTheme : public QPlatformTheme
{
public:
    QVariant themeHint(ThemeHint hint) const override
    {
        if (hint != KeyboardScheme)
            return QPlatformTheme::themeHint(hint);
        const QByteArray scheme = qgetenv("VIEWER_KEY_SCHEME");
        if (scheme == "windows")
            return int(WindowsKeyboardScheme);
        if (scheme == "mac")
            return int(MacKeyboardScheme);
        if (scheme == "kde")
            return int(KdeKeyboardScheme);
        return int(GnomeKeyboardScheme);
    }
};

} // namespace

class SchemeThemePlugin : public QPlatformThemePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QPlatformThemeFactoryInterface_iid FILE "schemetheme.json")

public:
    QPlatformTheme *create(const QString &key, const QStringList &) override
    {
        return key.compare(QLatin1String("schemetheme"), Qt::CaseInsensitive) == 0 ? new SchemeTheme : nullptr;
    }
};

#include "schemetheme.moc"
