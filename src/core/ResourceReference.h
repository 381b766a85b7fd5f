#pragma once

#include <functional>
#include <memory>
#include <string>

/// How assets of type T are read from a path. The game installs the file readers when it starts
/// (InstallAssetLoaders); a test may install its own. With no reader installed every handle of T stays empty.
template <class T>
struct AssetLoader {
    using Function = std::function<std::shared_ptr<T>(const std::string& path)>;
    [[nodiscard]] static Function& Installed() {
        static Function function;
        return function;
    }
};

/// A handle on an asset that is not placed in a scene: its path, and the asset itself once it has been used.
/// Records hold these so that nothing is read from storage until something shows it. A path that names no asset
/// leaves the handle empty, without a report, and every later use tries again.
template <class T>
class ResourceReference {
public:
    ResourceReference() = default;
    explicit ResourceReference(std::string path, std::string name = {})
        : Path(std::move(path)), Name(std::move(name)) {}
    virtual ~ResourceReference() = default;
    ResourceReference(const ResourceReference&) = default;
    ResourceReference& operator=(const ResourceReference&) = default;
    ResourceReference(ResourceReference&&) noexcept = default;
    ResourceReference& operator=(ResourceReference&&) noexcept = default;

    /// The asset, loaded first when none is held; may still be none.
    [[nodiscard]] std::shared_ptr<T> Reference() const {
        if (!_reference) LoadAsset();
        return _reference;
    }
    void SetReference(std::shared_ptr<T> asset) const { _reference = std::move(asset); }

    /// Reads the asset at `Path` through the installed reader.
    virtual void LoadAsset() const {
        const auto& load = AssetLoader<T>::Installed();
        _reference = load && !Path.empty() ? load(Path) : nullptr;
    }
    /// Lets go of the asset, so the next use loads it again.
    void EmptyAsset() const { _reference.reset(); }

    std::string Path;
    /// The sprite's name inside its sheet; only sprite handles use it.
    std::string Name;

protected:
    // Loading on first use changes no meaning of a record, so even a read-only record may fill its handles.
    mutable std::shared_ptr<T> _reference;
};
