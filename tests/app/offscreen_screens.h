#pragma once
// The offscreen platform's screens, set and changed while a test runs.

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QRect>
#include <QString>
#include <vector>

// The platform plugin's interface; only its first own virtual function is called here.
class QPlatformNativeInterface : public QObject {
  public:
    virtual void* nativeResourceForIntegration(const QByteArray& resource);
};

namespace pelunda::testing {

struct VirtualScreen {
    QString name;
    QRect geometry;
};

// The offscreen platform's screens, changed while the program runs through the plugin's own
// configuration hook (the one its "configfile" option feeds at start-up). Restores the screens
// it found when it goes.
class OffscreenScreens {
  public:
    OffscreenScreens() {
        native_ = QGuiApplication::platformNativeInterface();
        if (native_ == nullptr)
            return;
        read_ = reinterpret_cast<Read>(native_->nativeResourceForIntegration("configuration"));
        write_ = reinterpret_cast<Write>(native_->nativeResourceForIntegration("setConfiguration"));
        if (Available())
            original_ = read_(native_);
    }
    ~OffscreenScreens() {
        if (Available())
            write_(original_, native_);
    }
    bool Available() const { return read_ != nullptr && write_ != nullptr; }

    // The first screen is the primary one.
    void Set(const std::vector<VirtualScreen>& screens) {
        QJsonArray list;
        for (const VirtualScreen& screen : screens) {
            list.append(QJsonObject{{"name", screen.name},
                                    {"x", screen.geometry.x()},
                                    {"y", screen.geometry.y()},
                                    {"width", screen.geometry.width()},
                                    {"height", screen.geometry.height()},
                                    {"logicalDpi", 96}});
        }
        QJsonObject configuration = original_;
        configuration["screens"] = list;
        write_(configuration, native_);
    }

  private:
    using Read = QJsonObject (*)(QPlatformNativeInterface*);
    using Write = void (*)(const QJsonObject&, QPlatformNativeInterface*);
    QPlatformNativeInterface* native_ = nullptr;
    Read read_ = nullptr;
    Write write_ = nullptr;
    QJsonObject original_;
};

}  // namespace pelunda::testing
