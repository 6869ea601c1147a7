// Compares the module's online values (the source) with an export file (the destination), text by text. It takes long,
// so it runs on the worker.
#pragma once

#include "device/views/ModuleReader.h"

class CXMLNode;

// The Difference elements, block by block. Throws when the document lacks a segment or a device.
std::wstring CompareExportDocument(const CModuleReader& module, const CXMLNode& stored);

// Loads the file and wraps what `compare` finds in it into a CompareResult document. Raises nothing.
std::wstring CompareWithFile(const std::wstring& path,
                             const std::function<std::wstring(const CXMLNode& stored)>& compare);
