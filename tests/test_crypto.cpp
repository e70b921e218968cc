#include "crypto/cryptolibrary.h"
#include <QTest>
class TestCrypto : public QObject
{
    Q_OBJECT
private slots:
    void placeholder() {}
};
QTEST_GUILESS_MAIN(TestCrypto)
#include "test_crypto.moc"
