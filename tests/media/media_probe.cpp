// A console program for the media layer's whole-program tests under Wine: renders a file, plays
// it at a rate to its completion event and reports what happened, one "key value" a line:
//
//     media_probe <file> [rate] [own]     ("own": our own decoders only)
//
//     render Ok | NotLocal | Missing | CannotRender
//     own 1                 the layer's own pipeline played it
//     duration 2.000        seconds of sound
//     frames 73500          frames the output device played
//     elapsed 1670          milliseconds from run to the completion event
//     event complete        (or "event timeout" after a minute)
#include "media/win/media_graph.h"

#include <windows.h>
#include <objbase.h>

#include <cstdio>
#include <cwchar>
#include <string>

namespace {

const char* name(media::win::RenderResult result) {
    switch (result) {
    case media::win::RenderResult::Ok: return "Ok";
    case media::win::RenderResult::NotLocal: return "NotLocal";
    case media::win::RenderResult::Missing: return "Missing";
    case media::win::RenderResult::CannotRender: return "CannotRender";
    }
    return "?";
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 2) {
        std::fputs("usage: media_probe <file> [rate] [own]\n", stderr);
        return 2;
    }
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    const double rate = argc >= 3 ? std::wcstod(argv[2], nullptr) : 1.0;
    const bool own = argc >= 4 && std::wstring(argv[3]) == L"own";
    HWND window = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);

    int status = 1;
    {
        media::win::MediaGraph graph;
        const auto result = graph.render(argv[1], own ? media::win::Decoders::OwnOnly : media::win::Decoders::Any);
        std::printf("render %s\n", name(result));
        if (result == media::win::RenderResult::Ok) {
            std::printf("own %d\nduration %.3f\n", graph.ownPipeline() ? 1 : 0, graph.durationSeconds());
            graph.notifyWindow(window, media::win::kGraphEventMessage);
            graph.seek(0.0);
            graph.setRate(rate);
            const DWORD start = GetTickCount();
            graph.run();
            SetTimer(window, 1, 60000, nullptr);
            const char* ending = "timeout";
            MSG message;
            while (GetMessageW(&message, nullptr, 0, 0) > 0) {
                if (message.message == WM_TIMER) break;
                if (message.message != media::win::kGraphEventMessage) continue;
                bool complete = false;
                for (auto event : graph.takeEvents()) complete = complete || event == media::win::GraphEvent::Complete;
                if (complete) {
                    ending = "complete";
                    status = 0;
                    break;
                }
            }
            std::printf("frames %llu\nelapsed %lu\nevent %s\n", static_cast<unsigned long long>(graph.framesPlayed()),
                        static_cast<unsigned long>(GetTickCount() - start), ending);
        } else {
            status = 0;
        }
    }
    std::fflush(stdout);
    DestroyWindow(window);
    CoUninitialize();
    return status;
}
