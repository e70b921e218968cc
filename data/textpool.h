#pragma once

#include <QHash>
#include <QString>

// One shared copy of each text that many records or cells repeat (a scale's
// or an activity's name, a time, a percent, a note written again), instead of
// one allocation per occurrence.
class TextPool
{
public:
    const QString &operator()(const QString &text)
    {
        const auto known = texts.constFind(text);
        return known != texts.constEnd() ? *known : *texts.insert(text, text);
    }

    // The pooled text for a key, made only the first time the key is asked for.
    template <typename Key, typename Make>
    const QString &cached(QHash<Key, QString> &cache, const Key &key, Make make)
    {
        auto it = cache.constFind(key);
        if (it == cache.constEnd())
            it = cache.insert(key, (*this)(make()));
        return *it;
    }

private:
    QHash<QString, QString> texts;
};
