// SPDX-License-Identifier: MIT
#include "window/fonts.h"
#include "window/form1.h"
#include "window/runtime/start/application.h"
#include "window/runtime/start/command_line.h"
#include "window/usage.h"

int main(int argc, char** argv) {
    if (const auto status =
            rt::AnswerCommandLine(argc, argv, {"varnel", VARNEL_VERSION, kUsage, kNotice}))
        return *status;
    rt::Application app(argc, argv, "varnel", "org.varnel.Varnel");
    Form1 form;
    app.AfterFirstFrame([&form] { SayMissingFonts(form); });
    return app.Run(form);
}
