#pragma once

class CMDIClient;

// The workspace of the document windows as the frames and the window helpers reach it; the main
// frame implements it.
class DocumentArea {
public:
    virtual ~DocumentArea() = default;

    // Null before the frame has made it.
    virtual CMDIClient* GetMDIClient() const = 0;
};
