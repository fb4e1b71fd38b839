// SPDX-License-Identifier: MIT
#include "window/form1.h"
#include "window/runtime/application.h"

int main(int argc, char** argv) {
    rt::Application app(argc, argv, "varnel", "org.varnel.Varnel");
    Form1 form;
    return app.Run(form);
}
