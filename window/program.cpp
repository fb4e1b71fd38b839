// SPDX-License-Identifier: MIT
#include "window/program.h"

#include "window/fonts.h"
#include "window/form1.h"
#include "window/runtime/start/application.h"

int RunProgram(char* path, const std::function<void(Form1&)>& prepare) {
    int argc = 1;
    char* argv[] = {path, nullptr};
    rt::Application app(argc, argv, "varnel", "org.varnel.Varnel");
    // Declared after the application, the form is destroyed before it, since locals go in reverse
    // order; argv outlives both.
    Form1 form;
    app.AfterFirstFrame([&form] { SayMissingFonts(form); });
    if (prepare) prepare(form);
    return app.Run(form);
}
