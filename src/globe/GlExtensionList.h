// GlExtensionList: whether OpenGL's blank-separated extension string names an extension.
#pragma once

// Whole names only: "GL_ARB_occlusion_query" is not found in a list that holds only
// "GL_ARB_occlusion_query2". A null list names nothing.
bool HasGlExtension(const char* extensionList, const char* name);
