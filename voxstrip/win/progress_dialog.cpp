/*
 * Runs a long job on a worker thread behind a modal dialog, so the window keeps answering
 * meanwhile. The two threads share atomics for progress, cancelling and completion; the dialog
 * polls them with a timer and closes itself once the work has returned. Cancelling is a request to
 * the job, not an end to the thread. runProgress hands back the job's result after the dialog has
 * closed.
 */
#include "voxstrip/win/dialogs.h"

#include "common/win/dialog_binding.h"
#include "resources/voxstrip/voxstrip_resource.h"

#include <commctrl.h>

#include <atomic>
#include <thread>

namespace voxstrip::win {

namespace {

constexpr UINT_PTR kTickTimer = 2;
constexpr UINT kTickMs = 200;

// Lives on the stack of runProgress and keeps the job by reference, so the job must outlast it.
class ProgressDialog {
public:
    explicit ProgressDialog(const ProgressJob& job) : job_(job), brush_(CreateSolidBrush(kDialogBackground)) {}
    ~ProgressDialog() {
        // Destroying a thread that is still joinable ends the program, and the worker uses this
        // object's members, so it is waited for first.
        if (worker_.joinable()) worker_.join();
        DeleteObject(brush_);
    }

    INT_PTR onMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
        switch (message) {
        case WM_INITDIALOG: {
            centreOnOwner(dialog);
            SetWindowTextW(dialog, kProgressTitle);  // no caption is shown; the title names the dialog
            SetDlgItemTextW(dialog, IDC_PROGRESS_TEXT, job_.text.c_str());
            SetDlgItemTextW(dialog, IDC_PROGRESS_HINT, job_.hint.c_str());
            SendDlgItemMessageW(dialog, IDC_PROGRESS_BAR, PBM_SETRANGE32, 0, 1000);
            SetCursor(LoadCursorW(nullptr, IDC_WAIT));
            // result_ is written before done_ is set; a reader that sees done_ true therefore also
            // sees the finished result.
            worker_ = std::thread([this] {
                result_ = job_.work(JobControl{&cancel_, &permille_});
                done_ = true;
            });
            SetTimer(dialog, kTickTimer, kTickMs, nullptr);
            return TRUE;
        }
        case WM_TIMER:
            if (wParam != kTickTimer) return FALSE;
            // The bar's range is 0 to 1000, so the job's value goes in unscaled: 450 fills 45
            // percent.
            SendDlgItemMessageW(dialog, IDC_PROGRESS_BAR, PBM_SETPOS, static_cast<WPARAM>(permille_.load()), 0);
            if (done_) {
                KillTimer(dialog, kTickTimer);
                // Setting done_ is the worker's last step, so this wait is short, and the thread
                // has ended before the dialog goes.
                worker_.join();
                EndDialog(dialog, IDOK);
            }
            return TRUE;
        case WM_SETCURSOR:
            SetCursor(LoadCursorW(nullptr, IDC_WAIT));
            // A dialog procedure passes its answer through this slot; TRUE stops further handling
            // that would put the arrow cursor back.
            SetWindowLongPtrW(dialog, DWLP_MSGRESULT, TRUE);
            return TRUE;
        case WM_COMMAND:
            // Only the first request counts, and only for a job that allows it. The dialog stays
            // open because the worker still needs it; the timer closes it when the job returns.
            if (LOWORD(wParam) == IDCANCEL && job_.cancellable && !cancel_) {
                cancel_ = true;
                SetDlgItemTextW(dialog, IDC_PROGRESS_TEXT, L"Stopping, please wait...");
            }
            return TRUE;
        case WM_CTLCOLORDLG:
        case WM_CTLCOLORSTATIC:
            SetTextColor(reinterpret_cast<HDC>(wParam), kDialogText);
            SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
            return reinterpret_cast<INT_PTR>(brush_);
        }
        (void)lParam;
        return FALSE;
    }

    JobResult result() const { return result_; }

private:
    static void centreOnOwner(HWND dialog) {
        RECT owner{}, self{};
        HWND parent = GetWindow(dialog, GW_OWNER);
        if (!parent || !GetWindowRect(parent, &owner)) return common::win::centreOnScreen(dialog);
        GetWindowRect(dialog, &self);
        const int w = self.right - self.left, h = self.bottom - self.top;
        // Centres by the sum of the owner's edges: an owner from 100 to 500 and a dialog 200 wide
        // give (600 - 200) / 2 = 200, leaving 100 on either side.
        SetWindowPos(dialog, nullptr, (owner.left + owner.right - w) / 2, (owner.top + owner.bottom - h) / 2, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER);
    }

    const ProgressJob& job_;
    HBRUSH brush_;
    std::thread worker_;
    std::atomic<bool> cancel_{false}, done_{false};
    std::atomic<int> permille_{0};
    JobResult result_;
};

}  // namespace

JobResult runProgress(HINSTANCE instance, HWND owner, const ProgressJob& job) {
    ProgressDialog dialog(job);
    // A negative value means the dialog could not be run, so there is no job result to return and
    // a failure is made here.
    if (common::win::runModalDialog(instance, MAKEINTRESOURCEW(IDD_PROGRESS), owner, dialog) < 0)
        return JobResult::failed(L"Not enough memory!");
    return dialog.result();
}

}  // namespace voxstrip::win
