#pragma once
// A form that hosts hooked windows: it records every message the hook routes to it and can
// run an action inside the routing (as a real host may unhook windows there).

#include <QObject>
#include <QWidget>

#include <functional>
#include <vector>

class SMTestHost : public QWidget {
    Q_OBJECT
public:
    struct Call {
        QObject* handle;
        long msg;
        long param;
    };
    using QWidget::QWidget;

    Q_INVOKABLE void Form_Events(QObject* lngHandle, long lngMsg, long lngParam)
    {
        calls.push_back({lngHandle, lngMsg, lngParam});
        if (onEvent)
            onEvent(lngHandle, lngMsg, lngParam);
    }

    std::vector<long> Messages() const
    {
        std::vector<long> m;
        for (const Call& c : calls)
            m.push_back(c.msg);
        return m;
    }

    std::vector<Call> calls;
    std::function<void(QObject*, long, long)> onEvent;
};
