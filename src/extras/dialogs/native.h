#pragma once

#include "extras/dialogs/alert_view.h"

namespace curtain {

/// The phone's own odds and ends, for scripts. There is at most one alert of theirs, and one activity indicator.
class CCNative {
public:
    static void showActivityIndicator();
    static void hideActivityIndicator();

    /// Does nothing while there is an alert. A null title makes no cancel button.
    static void createAlert(const std::string& title, const std::string& message, const char* cancelButtonTitle);
    /// The button's index, with the cancel button first; 0 without an alert. A null title reads "Button".
    static int addAlertButton(const char* title);
    /// The clicked alert lasts until its listener has returned: a `createAlert` in the listener does nothing, and a
    /// `showAlert` there shows the same alert again. The listener's handler goes after the alert.
    static void showAlert(AlertView::Listener listener);
    /// The listener is not called.
    static void cancelAlert();
    /// Ends every dialog that scripts made, also an alert not shown yet and the message boxes, and calls no listener.
    /// The shell's own alerts stay.
    static void dismissAll();

    /// Random, and the same from one run to the next.
    static std::string getOpenUDID();
    static std::string getDeviceName();
    static void openURL(const std::string& url);
};

/// An alert with the one button "OK", apart from CCNative's.
void CCMessageBox(const std::string& message, const std::string& title);

} // namespace curtain
